#pragma once

#include "games/boards/common/table_choice.h"

#include <QString>
#include <optional>

namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessControll;
struct RulesRead;

// The join popup: a tapped item's table data ("GET_TABLE_DATA"), its players and rules, the
// password row of a locked table, and entering it to play (1) or to watch (0).
class JoinPopup {
public:
    explicit JoinPopup(ChessControll& room) : m_room(room) {}

    void chessGetTableData(const QString& itemName);
    void chessShowPopUpJoinRoom(bool show);
    void chessJoinRoom(int mode);

    bool tableLocked() const { return m_tableLocked; }
    bool shown() const;
    // The table the popup shows, once its data came.
    const std::optional<TableChoice>& choice() const { return m_choice; }

private:
    void onTableData(TableChoice choice, protocol::InPacket& reply);
    void showRules(const RulesRead& rules) const;

    ChessControll& m_room;
    bool m_tableLocked = false;
    std::optional<TableChoice> m_choice;
    int m_asked = 0; // the newest request's number: an older reply is dropped
};

} // namespace games::boards
