#pragma once

#include <QDebug>
#include <exception>
#include <functional>
#include <vector>

namespace engine {

// Callbacks bound in code to a widget's event. They stay with the widget they were added to:
// a clone starts with none, so rows grown from a template never fire the template's actions.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    void add(Callback callback)
    {
        if (callback)
            m_calls.push_back(std::move(callback));
    }
    void clear() { m_calls.clear(); }
    int count() const { return int(m_calls.size()); }

    // A callback may add or clear listeners while this runs; those changes apply next time.
    void invoke(Args... args) const
    {
        const auto calls = m_calls;
        for (const auto& call : calls) {
            try {
                call(args...);
            } catch (const std::exception& ex) {
                qWarning() << "engine: widget callback failed:" << ex.what();
            }
        }
    }

private:
    std::vector<Callback> m_calls;
};

} // namespace engine
