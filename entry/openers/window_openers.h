#pragma once

#include "engine/component.h"
#include "entry/shell_slot_numbers.h"

namespace engine {
class Node;
}

namespace entry {

struct ShellSlots;

// Opens the windows of the pop-up mini games and slot machines that sit in the shell's
// overlay (the windows' own controllers run the games once active). A window brought to the
// front is drawn over the other mini-game windows and still under every dialog.
class WindowOpeners : public engine::Component {
public:
    // The `loadingGojList` slots of the windows.
    enum Slot {
        LuckyWheel = 20,
        UpDown = 22,
        EggBreak = 25,
        TaiXiu = 27,
        EventsButton = shellslot::kEventsButton,
        MiniPoker = 33,
        ZombieSlot = 36,
        Feast = 37,
        MiniGame3X3 = 38,
        SlotOneLine = 39,
    };

    static WindowOpeners* instance();

    explicit WindowOpeners(ShellSlots& shellSlots) : m_slots(shellSlots) {}

    void OpenTaiXiu();
    void OpenFeast();
    void OpenMiniPocker();
    void OpenMiniGame3X3();
    void OpenUpDown();
    void OpenSlotOneLine();
    void OpenZombieSlot();
    void OpenLuckyWheel();
    void OpenEggBreak();
    void openMiniEvents();

    // Draws the window over its sibling windows: last among them, never out of their layer.
    static void bringToFront(engine::Node* window);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Shrinks to 0.1 in 0.05 s, then activates and grows to `scale` in 0.3 s.
    void popWindow(int slot, double scale, bool fitFeast);
    void activate(int slot, bool toFront);

    ShellSlots& m_slots;
};

} // namespace entry
