/*
 * Fills the wait room's tabs and moves the player between rooms. The room list is requested first,
 * its reply fills the tabs and chooses the given room, and the reply to entering that room brings
 * up its tables. m_currentRoom holds the latest choice, against which late replies are checked.
 */
#include "games/boards/common/room_tabs.h"

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/common/wait_room_frames.h"
#include "games/table/games_log.h"

namespace games::boards {

void RoomTabs::chessTuongListZone(int first)
{
    protocol::OutPacket request = requests::make("LIST_ZONE_ROOM");
    requests::send(request, [this, first](protocol::InPacket& reply) { onRooms(first, reply); }, &m_room);
}

void RoomTabs::onRooms(int first, protocol::InPacket& reply)
{
    // An unreadable list stops here: the tabs keep their texts and no room is chosen.
    const std::optional<std::vector<RoomRow>> rooms = readRooms(reply);
    if (!rooms)
        return;
    const WaitRoomLayout& layout = m_room.layout();
    for (std::size_t i = 0; i < rooms->size(); ++i) {
        const RoomRow& row = (*rooms)[i];
        // A fourth room or later has no tab: it writes over the last one's texts.
        const RoomTab& tab = layout.rooms[std::min<std::size_t>(i, rooms::kRooms - 1)];
        if (tab.name)
            tab.name->setText(row.name);
        // Two seats to a table: 7 players in a room of 10 tables show as "(7/20)".
        if (tab.counts)
            tab.counts->setText(u'(' + QString::number(row.players) + u'/' + QString::number(2 * row.tables) + u')');
    }
    chessTuongChoseRadio(first);
}

void RoomTabs::chessTuongChoseRadio(int room)
{
    // Set before the range check, so even a room number out of range makes replies for an earlier
    // room count as late. In that case the tables are cleared, no tab is marked and nothing is
    // sent.
    m_currentRoom = room;
    m_room.tables().clear();
    showChosen(room);
    if (room < 0 || room >= rooms::kRooms) {
        qCWarning(lcGames) << "wait room: no room" << room;
        return;
    }
    protocol::OutPacket request = requests::make("ENTER_SIBLING_PLACE");
    // The room goes out as text, counted from 0 like the tabs. The fields must keep this order.
    request.WriteAsciiString(QString::number(room));
    request.WriteString(QString());
    request.WriteByte(0);
    requests::send(request, [this, room](protocol::InPacket& reply) { onRoomEntered(room, reply); }, &m_room);
}

// Runs before the server answers, so the tab changes at the press itself. It goes over all the
// tabs, which also unmarks the one chosen before.
void RoomTabs::showChosen(int room)
{
    const WaitRoomLayout& layout = m_room.layout();
    for (int i = 0; i < rooms::kRooms; ++i) {
        const RoomTab& tab = layout.rooms[std::size_t(i)];
        const bool chosen = i == room;
        if (tab.tab)
            tab.tab->node()->setColor(chosen ? look::kTabChosen : QColor(Qt::white));
        if (tab.overlay)
            tab.overlay->setActive(chosen);
    }
}

void RoomTabs::onRoomEntered(int room, protocol::InPacket&)
{
    // A later press chose another room meanwhile: its own reply lists that one.
    if (room != m_currentRoom)
        return;
    m_room.create().roomEntered(room);
    m_room.tables().chessTuongGetTableByChanel(0);
}

} // namespace games::boards
