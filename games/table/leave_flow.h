#pragma once

#include "engine/object.h"

#include <QString>
#include <functional>

namespace engine {
class Component;
}

namespace games::table {

// The way out of a table. The leave button leaves at once when the player may, and while
// their match runs toggles a leave registered for the match end instead. Leaving asks
// "ENTER_PARENT_PLACE"; only when the server accepts are the table's handlers removed and its
// tweens stopped (`onAccepted`), the screen marked for the table list and the list loaded. A
// refusal keeps the table live.
class LeaveFlow {
public:
    struct Hooks {
        std::function<bool()> mustStay;            // a match runs that the player is in
        std::function<void(bool on)> registered;   // the registration changed (its notice)
        std::function<void()> onAccepted;          // the table lets go of everything
    };

    LeaveFlow(engine::Component* owner, QString screenName, Hooks hooks)
        : m_owner(owner), m_screenName(std::move(screenName)), m_hooks(std::move(hooks))
    {
    }

    bool registered() const { return m_registered; }
    void setRegistered(bool on) { m_registered = on; }
    bool requesting() const { return m_requesting; }
    bool leaving() const { return m_leaving; }

    // The leave button.
    void press();
    // Leaves unless the player must stay and no leave is registered; true when asked.
    bool leave();
    // Put out by the server: no request, the table list of the "K" kind, the message shown.
    void kicked(const QString& message);

private:
    void request();
    void goToTableList(const QString& marker);

    engine::Component* m_owner;
    QString m_screenName;
    Hooks m_hooks;
    bool m_registered = false;
    bool m_requesting = false;
    bool m_leaving = false;
};

} // namespace games::table
