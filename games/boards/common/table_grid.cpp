/*
 * Keeps the wait room's table items in step with the server for one room and channel.
 * chessTuongGetTableByChanel empties the list and sends the request, onTables fills it from the
 * reply and registers onChange, and onChange then updates, removes or adds items as pushes come.
 * The nodes under the scroll content are the list itself: items() reads them back and a change
 * finds its item by node name. arrange must follow each addition or removal, since it sets both
 * the places and the content height.
 */
#include "games/boards/common/table_grid.h"

#include "core/net/log_hook.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/board_style.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/wait_room.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {

void logField(const char* name, int value)
{
    if (Utils::LogOn())
        Utils::Log(QStringLiteral("chessTableRoomChange-") + QString::fromLatin1(name) + u' ' + QString::number(value),
                   QStringLiteral("yellow"));
}

void showChild(engine::Node* item, QStringView name, bool shown)
{
    if (engine::Node* child = item->findChild(name))
        child->setActive(shown);
}

} // namespace

void TableGrid::chessTuongGetTableByChanel(int channel)
{
    clear();
    m_channel = channel;
    const WaitRoomLayout& layout = m_room.layout();
    // Lights the chosen channel's button. With channel 1, button 0 compares true with false and
    // goes off, while button 1 compares false with false and goes on.
    for (int i = 0; i < 2; ++i)
        if (engine::Button* button = layout.channelButtons[std::size_t(i)])
            if (auto* image = button->node()->getComponent<engine::Image>())
                image->setColor((i == 0) == (channel == 0) ? look::kChannelOn : look::kChannelOff);
    protocol::OutPacket request = requests::make("LIST_ZONE_TABLE");
    request.WriteByte(channel);
    request.WriteAsciiString(services::AppState::instance().currentGameKey);
    // Room and channel are fixed at sending time, so onTables can tell a late reply from one for
    // the current choice.
    const int room = m_room.currentRoom();
    requests::send(request, [this, room, channel](protocol::InPacket& reply) { onTables(room, channel, reply); },
                   &m_room);
}

// Leaves m_shownTableIds as it is; onTables empties that once a new list has been read.
void TableGrid::clear()
{
    const WaitRoomLayout& layout = m_room.layout();
    if (layout.tableContent)
        engine::clearExceptTemplate(layout.tableContent, layout.chessTableClone, true);
    arrange();
}

std::vector<engine::Node*> TableGrid::items() const
{
    std::vector<engine::Node*> shown;
    const WaitRoomLayout& layout = m_room.layout();
    if (!layout.tableContent)
        return shown;
    // The template lives among the items and is skipped. A node marked for destruction may still
    // be a child, so it is skipped too, and arrange closes its gap at once.
    for (const auto& child : layout.tableContent->children())
        if (child.get() != layout.chessTableClone && !child->isDestroying())
            shown.push_back(child.get());
    return shown;
}

void TableGrid::onTables(int room, int channel, protocol::InPacket& reply)
{
    // Another room or channel was chosen while this list was on its way.
    if (room != m_room.currentRoom() || channel != m_channel)
        return;
    const std::optional<std::vector<TableRow>> tables = readTables(reply);
    // An unreadable reply leaves the list as the request left it, and registers no change handler.
    if (!tables)
        return;
    // Cleared a second time because a handler from an earlier list may have added items while this
    // reply was on its way.
    clear();
    m_shownTableIds.clear();
    for (const TableRow& row : *tables) {
        m_shownTableIds << QString::number(row.tableId);
        if (fits(row, "LIST_ZONE_TABLE"))
            addItem(row);
    }
    arrange();
    registerChanges();
}

void TableGrid::registerChanges()
{
    m_room.handlers().add(QStringLiteral("TABLE_IN_ROOM_CHANGED"), [this](protocol::InPacket& push) { onChange(push); });
}

void TableGrid::onChange(protocol::InPacket& push)
{
    const std::optional<TableRow> row = readTableChange(push);
    if (!row)
        return;
    logField("tableId", row->tableId);
    logField("betAmtId", row->betAmtId);
    logField("slotCount", row->slotCount);
    logField("waiting", row->waiting);
    logField("locked", row->locked);
    logField("isFull", row->isFull);
    if (!fits(*row, "TABLE_IN_ROOM_CHANGED"))
        return;
    const QString name = rooms::itemName(row->tableId, row->locked);
    // items() returns a separate vector, so destroying an item inside the loop does not disturb
    // the iteration.
    for (engine::Node* item : items()) {
        if (item->name() != name)
            continue;
        if (row->slotCount == 0)
            item->destroy();
        else
            showRow(item, *row, row->isFull);
    }
    const QString id = QString::number(row->tableId);
    if (!m_shownTableIds.contains(id)) {
        addItem(*row);
        m_shownTableIds << id;
    }
    arrange();
}

// Must pass before addItem or showRow: showRow indexes the room's bet amounts with betAmtId and
// makes no check of its own.
bool TableGrid::fits(const TableRow& row, const char* what) const
{
    if (!m_room.betAmountAt(row.betAmtId, what))
        return false;
    // A table of another room than the one shown (a change sent before the player moved on).
    const std::optional<int> room = rooms::roomOfBet(row.betAmtId);
    if (!room || *room != m_room.currentRoom()) {
        qCWarning(lcGames) << "wait room:" << what << "for table" << row.tableId << "of another room, skipped";
        return false;
    }
    return true;
}

// Returns null when the template cannot be cloned. The template must have "Number" and "Bet"
// children, while "Lock" and the seats may be missing.
engine::Node* TableGrid::addItem(const TableRow& row)
{
    const WaitRoomLayout& layout = m_room.layout();
    engine::Node* item = engine::cloneFromTemplate(layout.chessTableClone);
    if (!item)
        return nullptr;
    item->setName(rooms::itemName(row.tableId, row.locked));
    if (auto* number = item->findChild(u"Number")->getComponent<engine::Text>())
        number->setText(QStringLiteral("Bàn ") + QString::number(row.tableId));
    showChild(item, u"Lock", row.locked);
    // A new item's seats follow the slot count: 1 shows Seat0 alone, 2 shows both. An update of an
    // existing item passes the row's isFull instead.
    showRow(item, row, row.slotCount != 1);
    return item;
}

void TableGrid::showRow(engine::Node* item, const TableRow& row, bool full) const
{
    if (auto* bet = item->findChild(u"Bet")->getComponent<engine::Text>())
        bet->setText(QString::number(m_room.betAmounts()[std::size_t(row.betAmtId)]));
    showChild(item, u"Seat0", true);
    showChild(item, u"Seat1", full);
}

void TableGrid::arrange() const
{
    const WaitRoomLayout& layout = m_room.layout();
    const std::vector<engine::Node*> shown = items();
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->setPosition(tableItemPlace(int(i)));
    if (layout.tableContent) {
        const QSizeF size = layout.tableContent->size();
        // The width is kept and the height follows the item count, so the scroll range matches the
        // list.
        layout.tableContent->setSize(size.width(), tableContentHeight(int(shown.size())));
    }
    // The content may have become shorter than the current scroll offset, so the view is clamped
    // after the new height is set.
    if (layout.tableScroll)
        layout.tableScroll->clampNow();
}

} // namespace games::boards
