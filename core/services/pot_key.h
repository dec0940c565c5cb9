#pragma once

namespace services {

// The app state's pot events by name, so that a game's catalog row can say which one it
// listens to without the readers switching on the game; AppState resolves the name.
enum class PotKey {
    Slot,
    BetPick,
    CaoThap,
    EggBreak,
    Spare,
    LuckyWheel,
    MiniPoker,
    ZombieSlot,
    Slot3x3,
    OneLineSlot,
};

} // namespace services
