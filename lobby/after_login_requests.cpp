/*
 * Stores the profile from its reply, then asks for the pots and the event count and keeps the two
 * lobby badges up to date. Every request here goes through the local send, which ties the reply
 * handler to the lobby live at that moment. The badge code looks the lobby up at each call and
 * does nothing when there is none.
 */
#include "lobby/after_login_requests.h"

#include "core/net/in_packet.h"
#include "core/net/out_packet.h"
#include "core/net/server_connection.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_control.h"
#include "lobby/player_profile_reply.h"
#include "lobby/pots_panel.h"

#include <QDebug>

namespace lobby {

namespace {

// Sends a command that has a header and no further fields. Without a connection it logs and
// returns, and the handler is dropped without being called.
void send(const QString& command, net::PacketHandler handler)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qWarning() << "lobby: no connection for" << command;
        return;
    }
    net::OutPacket request(command);
    request.WriteHeader();
    connection->SendWithHandler(request.ToBytes(), std::move(handler), true, 1, LobbyControl::instance());
}

// The text of a badge of the live lobby; the badge is the text's parent.
engine::Text* badgeText(int entry)
{
    // The result may be null in three ways: no lobby, an entry out of range, or an empty slot in
    // the list.
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        return nullptr;
    const auto& texts = lobby->layout().lobbyTxtList;
    return entry >= 0 && size_t(entry) < texts.size() ? texts[size_t(entry)] : nullptr;
}

void showBadge(engine::Text* text, bool show)
{
    // Tolerates a null text, and switches the parent node so that the badge's background goes with
    // its text.
    if (engine::Node* badge = text ? text->node()->parent() : nullptr)
        badge->setActive(show);
}

} // namespace

void AfterLoginRequests::onPlayerProfile(net::InPacket& reply)
{
    // The profile is read from the reply before any new request is sent.
    PlayerProfileReply::store(reply);
    requestLobbyPots();
    registerUnreadAndEvents();
}

void AfterLoginRequests::requestLobbyPots()
{
    send(QStringLiteral("MINIGAME.GET_POT_ALL"), [](net::InPacket& reply) {
        // A reply after the lobby has gone has no texts to write.
        if (PotsPanel* pots = PotsPanel::live())
            pots->onLobbyPots(reply);
    });
}

void AfterLoginRequests::registerUnreadAndEvents()
{
    // The unread handler is in place before the event request goes out.
    LastingHandlers::registerUnread();
    send(QStringLiteral("EVENT.LIST"), &AfterLoginRequests::onEventCount);
}

void AfterLoginRequests::onEventCount(net::InPacket& reply)
{
    const int count = reply.ReadByte();
    // Zero leaves the badge untouched; a count of 4 writes "4" and shows the badge.
    if (count < 1)
        return;
    engine::Text* text = badgeText(LobbyLayout::kEventCountTxt);
    if (!text)
        return;
    text->setText(QString::number(count));
    showBadge(text, true);
}

void AfterLoginRequests::showUnreadBadge(std::int32_t count)
{
    engine::Text* text = badgeText(LobbyLayout::kUnreadTxt);
    if (!text)
        return;
    // Any count from 1 up gives the same "1+". Below 1 the old text stays, unseen, in the hidden
    // badge.
    if (count >= 1)
        text->setText(QStringLiteral("1+"));
    showBadge(text, count >= 1);
}

} // namespace lobby
