#pragma once

#include "games/boards/common/chess_table_rules.h"
#include "games/boards/common/table_choice.h"

#include <QString>
#include <array>

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessControll;

// The create panel: the new table's name and password, its clocks, added time and handicap
// (those two offered where the game's row says so) and one of the room's four bets; then
// "CREATE_RULE", whose reply seats the creator at the new table.
class CreatePopup {
public:
    explicit CreatePopup(ChessControll& room);

    void chessShowPopUpCreateTable(bool show);
    // Bet option 0..3 of the chosen room; any other option, or a room outside 0..2, changes
    // nothing.
    void chessCheckValueBetCreateTable(int option);
    void chessCreateTable();
    // Chooser 0..3 (game clock, move clock, added time, handicap) one step back or on.
    void stepChooser(int chooser, int delta);
    // The chooser's index as the panel shows it; an index outside a chooser's list keeps the
    // earlier choice when the table is created.
    void setChooserIndex(int chooser, int index);

    // A room was entered: its bet labels, and its default bet chosen.
    void roomEntered(int room);
    // Whether the game's row offers the added time and the handicap.
    void showHandicapRows(bool offered);

    int newBetId() const { return m_newBetId; }
    const CreateChoices& choices() const { return m_choices; }
    bool shown() const;

private:
    void onCreated(TableChoice choice, protocol::InPacket& reply);
    void showBetMark(int option) const;
    void showChooser(int chooser) const;

    ChessControll& m_room;
    std::array<int, 4> m_indexes{};
    CreateChoices m_choices;
    int m_newBetId = 1;
    QString m_newTableName;
    QString m_newTablePassword;
};

} // namespace games::boards
