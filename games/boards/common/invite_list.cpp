/*
 * Runs the invite popup, from sliding it in to sending an invitation. Opening clears the old rows,
 * and when the slide ends the player list is requested; the reply then becomes one cloned row per
 * player. A row's button passes the row's name back to the list, which sends "INVITE". The row and
 * slide callbacks check a weak reference to the table component before they use the list, so the
 * list must live as long as that component.
 */
#include "games/boards/common/invite_list.h"

#include "core/protocol/protocol_error.h"
#include "core/services/money_format.h"
#include "core/ui/avatar_loader.h"
#include "core/services/text_utils.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_template.h"
#include "engine/widgets/text.h"
#include "entry/chat/zone_players.h"
#include "games/boards/common/board_requests.h"
#include "games/boards/common/popup_pieces.h"
#include "games/table/games_log.h"

namespace games::boards {

void ChessInvitePlayer::awake()
{
    // The click handler holds a weak reference, since the row can be destroyed while the button
    // still has the handler.
    engine::Weak<ChessInvitePlayer> self(this);
    if (auto* button = node()->getComponent<engine::Button>()) {
        // Earlier handlers are removed first, so one press cannot run the invitation twice.
        button->clearOnClick();
        button->addOnClick([self] {
            if (ChessInvitePlayer* me = self.get())
                me->chessInvitePlayer();
        });
    }
}

void ChessInvitePlayer::chessInvitePlayer()
{
    // The invite button sits on the row, which is named after its player.
    engine::Node* row = node()->parent();
    // An empty callback means this row has already been used, and further presses do nothing.
    if (!row || !chessTableControll)
        return;
    chessTableControll(row->name());
    // Clearing the callback after its first use limits each row to one invitation during the time
    // it remains on screen.
    chessTableControll = {};
    // The row stays for kRowSeconds and is then removed. Reopening the popup may clear it sooner,
    // so the delayed step checks that it still exists.
    engine::Weak<engine::Node> weak(row);
    if (engine::Engine* eng = engine())
        eng->delays().add(this, kRowSeconds, [weak] {
            if (engine::Node* r = weak.get())
                r->destroy();
        });
}

InviteList::InviteList(engine::Component& table, engine::Node* popup, engine::Node* chessInviteElement)
    : m_table(table), m_self(&table), m_popup(popup), m_template(chessInviteElement)
{
}

bool InviteList::shown() const
{
    return m_popup && m_popup->activeSelf();
}

void InviteList::chessOpenInvitePopup(bool show)
{
    if (!m_popup)
        return;
    // Stops a slide still under way, so that a quick close and open do not leave two moves pulling
    // the popup in different directions.
    engine::tween::kill(m_popup);
    if (!show) {
        engine::Weak<engine::Node> weak(m_popup);
        // The popup is switched off only at the end of the move; doing it at once would hide the
        // slide.
        engine::tween::move(m_popup, QPointF(0, popup::kHiddenY), kSlideSeconds).onComplete([weak] {
            if (engine::Node* node = weak.get())
                node->setActive(false);
        });
        return;
    }
    // Rows from the last opening go before the popup becomes visible. The template is spared
    // because onPlayers clones it for every new row.
    if (m_template && m_template->parent())
        engine::clearExceptTemplate(m_template->parent(), m_template, true);
    m_popup->setActive(true);
    engine::Weak<engine::Component> self = m_self;
    // The list is requested only after the slide has finished, and only if the table component
    // still exists by then.
    engine::tween::move(m_popup, QPointF(0, 0), kSlideSeconds).onComplete([this, self] {
        if (self)
            askPlayers();
    });
}

void InviteList::askPlayers()
{
    protocol::OutPacket request = requests::make("LIST_ZONE_PLAYER");
    requests::send(request, [this](protocol::InPacket& reply) { onPlayers(reply); }, &m_table);
}

void InviteList::onPlayers(protocol::InPacket& reply)
{
    std::optional<std::vector<entry::ZonePlayer>> players;
    try {
        // The whole reply is read before a row is made, so a reply that is cut short adds no rows
        // instead of a partial list.
        players = entry::readZonePlayerRecords(reply);
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcGames) << "chess table: LIST_ZONE_PLAYER cut short:" << error.what();
        return;
    }
    if (!players || !m_template)
        return;
    engine::Weak<engine::Component> self = m_self;
    for (std::size_t i = 0; i < players->size(); ++i) {
        const entry::ZonePlayer& player = (*players)[i];
        engine::Node* row = engine::cloneFromTemplate(m_template);
        if (!row)
            return;
        // The node's name carries data here: ChessInvitePlayer reads it back as the user to
        // invite, so it must stay the exact player name and not a shortened or decorated one.
        row->setName(player.name);
        if (auto* name = row->find(u"Name")->getComponent<engine::Text>())
            name->setText(player.name);
        if (auto* chips = row->find(u"Chips")->getComponent<engine::Text>())
            chips->setText(Utils::FormatMoney(player.chips, false));
        // The picture is loaded by a routine started on the table component, so the row can appear
        // with its texts before its avatar is ready.
        if (auto* picture = row->find(u"Avatar/Picture")->getComponent<engine::Image>())
            m_table.engine()->routines().start(
                &m_table, Utils::LoadImageRoutine(picture, Utils::FakeName(player.name, player.avatarNumber), false, false));
        // The row gets its callback here, and until then its button does nothing. The user name
        // arrives as an argument, so the callback need not keep the player record, which is gone
        // once this method returns.
        if (engine::Node* invite = row->find(u"Invite"))
            if (auto* button = invite->getComponent<ChessInvitePlayer>())
                button->chessTableControll = [this, self](const QString& userName) {
                    if (self)
                        chessInvitePlayer(userName);
                };
    }
}

void InviteList::chessInvitePlayer(const QString& userName)
{
    protocol::OutPacket request = requests::make("INVITE");
    // The name is written as an ASCII string of limited length, so any other name is logged and
    // the prepared request is dropped unsent.
    if (!protocol::OutPacket::IsAscii(userName) || userName.size() > protocol::OutPacket::kMaxAsciiLength) {
        qCWarning(lcGames) << "chess table: no invitation for the name" << userName;
        return;
    }
    request.WriteAsciiString(userName);
    // The reply is ignored, so the list shows nothing about whether the invitation was accepted.
    requests::send(request, [](protocol::InPacket&) {}, &m_table);
}

} // namespace games::boards
