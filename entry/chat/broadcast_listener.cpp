/*
 * Takes table broadcasts off the connection and hands emoticons and quick messages to the chat
 * box. The handler is static and uses no member of the listener, so it looks the chat box up anew
 * for each packet.
 */
#include "entry/chat/broadcast_listener.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "entry/chat/broadcast_frames.h"
#include "entry/chat/chat_box.h"
#include "entry/shell.h"
#include "entry/shell_log.h"

namespace entry {

bool BroadcastListener::listen()
{
    // Without a connection nothing is registered and nothing retries by itself; the next enable,
    // or a direct call, tries again.
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return false;
    connection->AddPersistentHandler(protocol::OutPacket::HeaderOnly(QStringLiteral("BROADCAST")), &onBroadcast,
                                     QStringLiteral("BROADCAST"), this);
    return true;
}

void BroadcastListener::onBroadcast(protocol::InPacket& in)
{
    const BroadcastFrames::Received b = BroadcastFrames::read(in);
    if (b.kind != LoadingControl::TYPE_EMOTICON && b.kind != LoadingControl::TYPE_QUICK_MESSAGE) {
        qCDebug(lcShell).noquote() << QStringLiteral("BROADCAST of kind %1 dropped").arg(b.kind);
        return;
    }
    if (ChatBox* box = ChatBox::instance())
        box->showBroadcastMessage(b.kind, b.sender, b.text, b.emoticonCode, LoadingControl::CHANNEL_TABLE);
}

} // namespace entry
