#pragma once

#include "engine/component.h"
#include "entry/shell_slot_numbers.h"

#include <QString>

namespace engine {
class Node;
}

namespace entry {

struct ShellSlots;

// Opens the windows of the pop-up mini games and slot machines that sit in the shell's
// overlay (the windows' own controllers run the games once active), each at the slot and in
// the way its catalog row gives. A window brought to the front is drawn over the other
// mini-game windows and still under every dialog.
class WindowOpeners : public engine::Component {
public:
    // The `loadingGojList` slot of the events button; the games' windows are in the catalog.
    enum Slot {
        EventsButton = shellslot::kEventsButton,
    };

    static WindowOpeners* instance();

    explicit WindowOpeners(ShellSlots& shellSlots) : m_slots(shellSlots) {}

    // The window of the catalog's game with this key, opened as its row says; false (logged)
    // for a game without a window.
    bool open(const QString& gameKey);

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

    // Whether a game's window is open; the jackpot banner keeps off it.
    bool anyWindowShown() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Shrinks to 0.1 in 0.05 s, then activates (a list in the window back at its top) and
    // grows to `scale` in 0.3 s.
    void popWindow(int slot, double scale);
    void activate(int slot, bool toFront);

    ShellSlots& m_slots;
};

} // namespace entry
