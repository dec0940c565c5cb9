/*
 * Shows the table behind a tapped item and enters it. A tap parses the item's name, clears what
 * the last table left and requests the table's data; the reply fills the popup, stores the choice
 * and slides the popup in. Entering works from that stored choice, so it is refused until a reply
 * has been accepted. Replies are matched by the number in m_asked, so when two items are tapped
 * quickly only the later one can open the popup.
 */
#include "games/boards/common/join_popup.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "engine/node.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/slide.h"
#include "games/boards/common/wait_room.h"
#include "games/boards/common/wait_room_frames.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {
// An absent value keeps the text already there.
void setText(engine::Text* text, const std::optional<QString>& value)
{
    if (text && value)
        text->setText(*value);
}
} // namespace

bool JoinPopup::shown() const
{
    engine::Node* popup = m_room.layout().join.popup;
    return popup && popup->activeSelf();
}

void JoinPopup::chessGetTableData(const QString& itemName)
{
    const JoinPopupLayout& layout = m_room.layout().join;
    player_rows::clear(layout.chessPlayerClone);
    const std::optional<int> tableId = rooms::tableIdOfItem(itemName);
    const int room = m_room.currentRoom();
    // Both the id from the item's name and the current room are needed for the place path; a room
    // outside 0 to kRooms - 1 ends the request before it is made.
    if (!tableId || room < 0 || room >= rooms::kRooms) {
        qCWarning(lcGames) << "wait room: no table behind item" << itemName << "in room" << room;
        return;
    }
    // The lock is read from the item's name, not from the reply, so the password row is already
    // right when the popup appears.
    m_tableLocked = rooms::itemIsLocked(itemName);
    if (layout.passwordRow)
        layout.passwordRow->setActive(m_tableLocked);
    if (layout.passwordField)
        layout.passwordField->setText(QString());
    // From here until the new data arrives chessJoinRoom has nothing to enter, so it can't take
    // the player to the table shown before.
    m_choice.reset();
    TableChoice choice;
    choice.room = room;
    choice.tableId = *tableId;
    choice.placePath = rooms::placePath(services::AppState::instance().currentGameKey, room, *tableId);
    protocol::OutPacket request = requests::make("GET_TABLE_DATA");
    request.WriteAsciiString(choice.placePath);
    const int asked = ++m_asked;
    requests::send(
        request,
        [this, choice, asked](protocol::InPacket& reply) {
            if (asked == m_asked)
                onTableData(choice, reply);
        },
        &m_room);
}

void JoinPopup::onTableData(TableChoice choice, protocol::InPacket& reply)
{
    const std::optional<TableData> data = readTableData(reply);
    if (!data)
        return;
    // An unknown bet id drops the reply before anything is filled, and the popup is not opened by
    // it. An empty player list is no obstacle here, unlike for an invitation.
    const std::optional<std::int32_t> amount = m_room.betAmountAt(data->betAmtId, "GET_TABLE_DATA");
    if (!amount)
        return;
    const JoinPopupLayout& layout = m_room.layout().join;
    player_rows::fill(layout.chessPlayerClone, data->players, player_rows::Names::CutPastTen, m_room);
    const RulesRead rules = readRules(data->rules);
    showRules(rules);
    choice.matchMinutes = rules.matchMinutes;
    choice.turnSeconds = rules.turnSeconds;
    choice.bet = QString::number(*amount);
    if (layout.texts[1])
        layout.texts[1]->setText(Utils::FormatThousands(*amount));
    if (layout.texts[0])
        layout.texts[0]->setText(QStringLiteral("Bàn số ") + QString::number(choice.tableId));
    m_choice = choice;
    chessShowPopUpJoinRoom(true);
}

void JoinPopup::showRules(const RulesRead& rules) const
{
    const JoinPopupLayout& layout = m_room.layout().join;
    setText(layout.texts[2], rules.match);
    setText(layout.texts[3], rules.turn);
    setText(layout.texts[4], rules.added);
    // An unknown handicap code leaves the text as it was.
    setText(layout.texts[5], rules.handicap);
}

void JoinPopup::chessShowPopUpJoinRoom(bool show)
{
    const WaitRoomLayout& layout = m_room.layout();
    if (show) {
        if (layout.blackPanel)
            layout.blackPanel->setActive(true);
        slide::in(layout.join.popup, ChessControll::kPopupSeconds);
        return;
    }
    // These nodes may be gone when the slide ends, so the callback holds them weakly. The password
    // row is hidden only then, which keeps it from vanishing while the popup is still moving.
    engine::Weak<engine::Node> black(layout.blackPanel);
    engine::Weak<engine::Node> password(layout.join.passwordRow);
    engine::Weak<engine::Node> invited(layout.invited.popup);
    slide::out(layout.join.popup, ChessControll::kPopupSeconds, [black, password, invited] {
        // An invitation that came meanwhile keeps the screen dimmed under it.
        engine::Node* other = invited.get();
        if (engine::Node* b = black.get(); b && !(other && other->activeSelf()))
            b->setActive(false);
        if (engine::Node* p = password.get())
            p->setActive(false);
    });
}

void JoinPopup::chessJoinRoom(int mode)
{
    if (!m_choice) {
        qCWarning(lcGames) << "wait room: no table shown to enter";
        return;
    }
    // The password goes into a copy, so m_choice never holds it and each attempt reads the field
    // anew. For an unlocked table the field is ignored.
    TableChoice choice = *m_choice;
    const JoinPopupLayout& layout = m_room.layout().join;
    if (m_tableLocked && layout.passwordField)
        choice.password = layout.passwordField->text();
    m_room.exit().enter(choice, mode);
}

} // namespace games::boards
