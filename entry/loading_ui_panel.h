#pragma once

#include "engine/component.h"

namespace entry {

// The full-screen loading cover, with its own single instance. It hides itself as soon as it
// starts; screens lift it again through LoadingControl::_start.
class LoadingUIPanel : public engine::Component {
public:
    static LoadingUIPanel* instance();

    // Asks for the cover; it has no effect (callers rely on nothing from it).
    static void Show();
    // Deactivates the cover's object.
    static void Hide();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool m_duplicate = false;
};

} // namespace entry
