#pragma once

#include "entry/openers/bau_cua_port.h"

namespace engine {
class ScrollView;
}

namespace minigames {

// The Bầu cua window's controller. Its list sits in a vertical scroll view of its own.
class FeastControl : public entry::FeastPort {
public:
    static FeastControl* instance();

    explicit FeastControl(engine::ScrollView* list);

    // Scrolls the window's list back to its top.
    void ControllScrollRect() override;
    engine::ScrollView* list() const { return m_list.get(); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Weak<engine::ScrollView> m_list;
};

} // namespace minigames
