#pragma once

#include "games/boards/common/wait_room_frames.h"

#include <QStringList>
#include <vector>

namespace engine {
class Node;
}
namespace protocol {
class InPacket;
}

namespace games::boards {

class ChessControll;

// The chosen room's tables: one item a table from "LIST_ZONE_TABLE", kept current by the
// lasting "TABLE_IN_ROOM_CHANGED" handler registered after each list. An item is named by its
// table's id and lock ("12False"), shows the bet and one or two taken seats.
class TableGrid {
public:
    explicit TableGrid(ChessControll& room) : m_room(room) {}

    // Clears the list and asks for the tables of channel 0 or 1 in the chosen room.
    void chessTuongGetTableByChanel(int channel);
    int channel() const { return m_channel; }
    // Every item but the template goes.
    void clear();
    // The ids listed or added since the last list, also those whose item has gone since.
    const QStringList& shownTableIds() const { return m_shownTableIds; }
    std::vector<engine::Node*> items() const;

    void onChange(protocol::InPacket& push);

private:
    void onTables(int room, int channel, protocol::InPacket& reply);
    void registerChanges();
    // The row's bet is one of this room's; else it is logged as `what` and skipped.
    bool fits(const TableRow& row, const char* what) const;
    engine::Node* addItem(const TableRow& row);
    void showRow(engine::Node* item, const TableRow& row, bool full) const;
    // Puts the items in their grid places, in list order.
    void arrange() const;

    ChessControll& m_room;
    int m_channel = 0;
    QStringList m_shownTableIds;
};

} // namespace games::boards
