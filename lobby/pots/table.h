#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace lobby {

// The jackpot pots the lobby shows: the catalog's games that have a row in the jackpot list,
// each with a pot at the bet levels it offers (100, 500, 1000, 10000); seven rows, 24 slots.
class PotTable {
public:
    static constexpr int kSlotCount = 24; // the lobby's pot texts
    static constexpr int kGameCount = 7;  // the rows of the list
    static constexpr std::array<int, 4> kLevels{100, 500, 1000, 10000};

    struct Game {
        QByteArray code; // the game code as the pot messages spell it (Latin-1); empty: no game
        QString title;
        QString picture;
        std::array<int, 4> potSlots{-1, -1, -1, -1}; // by level position; -1: no pot at that level
    };

    // The rows by position, as the catalog has them now; a row no game fills is empty. Main
    // thread only: the array is read again from the catalog on each call.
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
