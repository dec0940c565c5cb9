#pragma once

#include <QString>
#include <array>
#include <optional>

namespace lobby {

// The jackpot pots the lobby shows: seven slot and mini games by code, each with a pot at
// the bet levels it offers (100, 500, 1000, 10000), 24 slots in all.
class PotTable {
public:
    static constexpr int kSlotCount = 24;
    static constexpr int kGameCount = 7;
    static constexpr std::array<int, 4> kLevels{100, 500, 1000, 10000};

    struct Game {
        const char* code;
        const char* title; // UTF-8
        const char* picture;
        std::array<int, 4> potSlots; // by level position; -1: no pot at that level
    };

    static const std::array<Game, kGameCount>& games();
    // The position of a game code, none for an unknown or empty code.
    static std::optional<int> positionOf(const QString& code);
    // The slot of a code at a bet level as the server sends it; none for an unknown code, a
    // level the game does not offer or any other number.
    static std::optional<int> potSlotOf(const QString& code, int betLevel);
    // 0 for 100 ... 3 for 10000; none for any other level.
    static std::optional<int> levelPosition(int betLevel);
    static QString title(int position);
};

} // namespace lobby
