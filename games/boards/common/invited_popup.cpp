/*
 * Turns a pushed invitation into a popup that offers the table. The push gives the inviter and the
 * bet, which are written at once; the table's data is then requested, and its reply adds the
 * players and the rules before a short delay slides the popup in. The number in m_asked ties these
 * steps together: a newer invitation or a decline raises it, and whatever still carries an older
 * number is dropped. What accept enters is m_invited, which is stored only when a reply has been
 * read.
 */
#include "games/boards/common/invited_popup.h"

#include "core/services/app_state.h"
#include "core/services/money_format.h"
#include "core/services/text_utils.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/chess_rooms.h"
#include "games/boards/common/player_rows.h"
#include "games/boards/common/slide.h"
#include "games/boards/common/wait_room.h"
#include "games/table/games_log.h"

namespace games::boards {

namespace {
// A name of 10 characters is shown whole; one of 11 is cut with a length of 9.
constexpr int kNameCut = 9;
constexpr int kNameWhole = 10;

// An absent value, like a missing widget, leaves the text as it was.
void setText(engine::Text* text, const std::optional<QString>& value)
{
    if (text && value)
        text->setText(*value);
}
} // namespace

bool InvitedPopup::invitationsOff()
{
    return engine::Preferences::getInt(QStringLiteral("invite"), 0) != 0;
}

bool InvitedPopup::shown() const
{
    engine::Node* popup = m_room.layout().invited.popup;
    return popup && popup->activeSelf();
}

void InvitedPopup::chessHandlerWaitRoom()
{
    // The handler captures this, so the popup must live as long as the handler can be called.
    m_room.handlers().add(QStringLiteral("INVITE"), [this](protocol::InPacket& push) { onInvite(push); });
}

void InvitedPopup::onInvite(protocol::InPacket& push)
{
    const std::optional<Invitation> invitation = readInvitation(push);
    if (!invitation)
        return;
    if (invitationsOff()) {
        qCInfo(lcGames) << "wait room: invitation from" << invitation->inviter << "not shown: invitations are off";
        return;
    }
    // The table's room is the invitation's own, whichever room the player is looking at.
    const std::optional<int> room = rooms::roomOfBet(invitation->betAmtId);
    // Both lookups come before any widget is touched, so an unknown bet id leaves an open join
    // popup as it was.
    const std::optional<std::int32_t> amount = m_room.betAmountAt(invitation->betAmtId, "INVITE");
    if (!room || !amount)
        return;
    m_room.join().chessShowPopUpJoinRoom(false);
    const InvitedPopupLayout& layout = m_room.layout().invited;
    const QString& inviter = invitation->inviter;
    if (layout.texts[0])
        layout.texts[0]->setText(inviter.size() > kNameWhole ? Utils::CutText(inviter, kNameCut) : inviter);
    if (layout.texts[1])
        layout.texts[1]->setText(Utils::FormatThousands(*amount));
    TableChoice choice;
    choice.password = invitation->password;
    choice.tableId = invitation->tableId;
    // Plain digits here, while the text above gets the grouped form of the same amount.
    choice.bet = QString::number(*amount);
    choice.room = *room;
    chessShowRoomInvited(choice);
}

void InvitedPopup::chessShowRoomInvited(TableChoice choice)
{
    // The old rows go before the request, so the last table's players don't stand beside the new
    // inviter while the reply is on its way.
    player_rows::clear(m_room.layout().invited.chessElementPlayerInvited);
    choice.placePath = rooms::placePath(services::AppState::instance().currentGameKey, choice.room, choice.tableId);
    protocol::OutPacket request = requests::make("GET_TABLE_DATA");
    request.WriteAsciiString(choice.placePath);
    // If invitation 2 arrives before the reply to number 1, that reply finds 1 against 2 and is
    // dropped.
    const int asked = ++m_asked;
    requests::send(
        request, [this, asked, choice](protocol::InPacket& reply) { onInvitedTable(asked, choice, reply); }, &m_room);
}

void InvitedPopup::onInvitedTable(int asked, TableChoice choice, protocol::InPacket& reply)
{
    if (asked != m_asked)
        return;
    const std::optional<TableData> data = readTableData(reply);
    if (!data)
        return;
    // A table nobody sits at any more shows no invitation.
    if (data->players.empty())
        return;
    const InvitedPopupLayout& layout = m_room.layout().invited;
    player_rows::fill(layout.chessElementPlayerInvited, data->players, player_rows::Names::Whole, m_room);
    const RulesRead rules = readRules(data->rules);
    setText(layout.texts[4], rules.match);
    setText(layout.texts[3], rules.turn);
    setText(layout.texts[2], rules.handicap);
    choice.matchMinutes = rules.matchMinutes;
    choice.turnSeconds = rules.turnSeconds;
    m_invited = choice;
    engine::Engine* eng = m_room.engine();
    if (!eng)
        return;
    // The number is compared again after the 0.3 s, since a decline or another invitation may have
    // come in between.
    eng->delays().add(&m_room, kShowDelay, [this, asked] {
        if (asked == m_asked && m_invited)
            chessShowPopupInvited(true);
    });
}

void InvitedPopup::chessShowPopupInvited(bool show)
{
    const WaitRoomLayout& layout = m_room.layout();
    if (show) {
        // Read again here because the preference may have changed since the push came in.
        if (invitationsOff())
            return;
        if (layout.blackPanel)
            layout.blackPanel->setActive(true);
        slide::in(layout.invited.popup, ChessControll::kPopupSeconds);
        return;
    }
    // The slide ends later, when the nodes may be gone, hence the weak handles. The black panel is
    // shared with the join popup and stays on while that one is active.
    engine::Weak<engine::Node> black(layout.blackPanel);
    engine::Weak<engine::Node> join(layout.join.popup);
    slide::out(layout.invited.popup, ChessControll::kPopupSeconds, [black, join] {
        engine::Node* other = join.get();
        if (engine::Node* b = black.get(); b && !(other && other->activeSelf()))
            b->setActive(false);
    });
}

void InvitedPopup::accept(int mode)
{
    if (!m_invited) {
        qCWarning(lcGames) << "wait room: no invitation to accept";
        return;
    }
    m_room.exit().enter(*m_invited, mode);
}

void InvitedPopup::decline()
{
    m_invited.reset();
    // Raising the number also cancels a reply still awaited and a delayed show still pending.
    ++m_asked;
    chessShowPopupInvited(false);
}

} // namespace games::boards
