/*
 * Binds server commands to static functions on the current connection. A handler reads its frame's
 * fields in their fixed order, then passes them to whatever exists at that moment: the app state,
 * the chat box, the banner, the tables of the current game or a sink. The three sinks are
 * file-wide functions that screens set and clear, and each is tested before it is called.
 */
#include "lobby/lasting_handlers.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "core/services/text_utils.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/notice_banner.h"
#include "entry/shell.h"
#include "entry/table_interface.h"
#include "entry/table_registry.h"
#include "lobby/lobby_log.h"
#include "lobby/pots/panel.h"

#include <QDebug>
#include <exception>

namespace lobby {

namespace {
LastingHandlers::InviteSink g_invite;
LastingHandlers::UnreadSink g_unread;
LastingHandlers::ProfileBalanceSink g_profileBalance;

// The command's header bytes are the key both for removing and for adding. With removeFirst false,
// replacing an earlier handler is left to AddPersistentHandler().
void replace(net::ServerConnection& connection, const QString& command, net::PacketHandler handler,
             const QString& logName = {}, bool removeFirst = true)
{
    const QByteArray header = protocol::OutPacket::HeaderOnly(command);
    if (removeFirst)
        connection.RemovePersistentHandler(header);
    connection.AddPersistentHandler(header, std::move(handler), logName);
}
} // namespace

// Has to be kept in step by hand with the calls in registerLobbyHandlers(). PM.UNREAD is
// registered apart and isn't in the list.
const QStringList& LastingHandlers::commands()
{
    static const QStringList names{"BALANCE_CHANGED", "GAME.EXIT", "MINIGAME.POT_CHANGED", "NOTIFY_ALL",
                                   "CHAT.MSG",        "ALERT",     "INVITE"};
    return names;
}

void LastingHandlers::registerLobbyHandlers()
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcLobby) << "lobby: no connection for the lasting handlers";
        return;
    }
    replace(*connection, QStringLiteral("BALANCE_CHANGED"), &LastingHandlers::onBalanceChanged);
    replace(*connection, QStringLiteral("GAME.EXIT"), &LastingHandlers::onGameExit);
    replace(*connection, QStringLiteral("MINIGAME.POT_CHANGED"), &PotsPanel::onPotChanged);
    replace(*connection, QStringLiteral("NOTIFY_ALL"), &LastingHandlers::onNotifyAll);
    replace(*connection, QStringLiteral("CHAT.MSG"), &LastingHandlers::onChatMessage);
    replace(*connection, QStringLiteral("ALERT"), &LastingHandlers::onAlert, QStringLiteral("ALERT"));
    // Adding replaces a handler kept under the key.
    replace(*connection, QStringLiteral("INVITE"), &LastingHandlers::onInvite, {}, false);
}

// Without a connection this does nothing and logs nothing, unlike registerLobbyHandlers().
void LastingHandlers::registerUnread()
{
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        replace(*connection, QStringLiteral("PM.UNREAD"), &LastingHandlers::onUnreadMessages);
}

void LastingHandlers::setInviteSink(InviteSink sink) { g_invite = std::move(sink); }
void LastingHandlers::setUnreadSink(UnreadSink sink) { g_unread = std::move(sink); }
void LastingHandlers::setProfileBalanceSink(ProfileBalanceSink sink) { g_profileBalance = std::move(sink); }

void LastingHandlers::onBalanceChanged(protocol::InPacket& frame)
{
    const int slotId = frame.ReadByte();
    const std::int64_t chip = frame.ReadLong();
    const std::int64_t second = frame.ReadLong();
    services::AppState& state = services::AppState::instance();
    // Only a negative slot updates the app state's two balances and the profile sink. The table
    // part below runs for every slot value, negative ones included.
    if (slotId < 0) {
        state.raiseBalanceChanged(QStringLiteral("chip"), chip);
        state.raiseBalanceChanged(QStringLiteral("man"), second);
        if (g_profileBalance)
            g_profileBalance(chip, second);
    }
    // Only the table games' keys reach a table, whichever controller their scene carries.
    const QString key = state.currentGameKey;
    // A key without table controllers ends here, so the registry is searched only for games that
    // have tables.
    if (entry::TableRegistry::controllersOf(key).isEmpty())
        return;
    entry::TableRegistry::instance().forEach(
        key, [&](entry::TableInterface& table) { table.balanceChanged(slotId, chip, second); });
}

void LastingHandlers::onGameExit(protocol::InPacket& frame)
{
    // Read only to move on to the number behind it.
    frame.ReadByte();
    const std::int64_t number = frame.ReadLong();
    const QString code = frame.ReadString();
    // Keeps the low 32 bits as a signed number: 4294967295 becomes -1 and 4294967297 becomes 1.
    services::AppState::instance().raiseSlotNotice(code, std::int32_t(quint32(quint64(number) & 0xffffffffu)));
}

void LastingHandlers::onNotifyAll(protocol::InPacket& frame)
{
    // Without a banner the frame is left unread and the notice is lost.
    if (entry::NoticeBanner* banner = entry::NoticeBanner::instance())
        banner->onNotifyAll(frame);
}

void LastingHandlers::onChatMessage(protocol::InPacket& frame)
{
    // The first byte is skipped. Sender and content go through different string readers, so their
    // order can't be changed.
    frame.ReadByte();
    const QString sender = frame.ReadAsciiString();
    const QString content = frame.ReadString();
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->chatMSGRecv(entry::LoadingControl::CHANNEL_GENERAL, sender, content);
}

void LastingHandlers::onAlert(protocol::InPacket& frame)
{
    const QString text = frame.ReadString();
    frame.ReadByte();
    // Markup is stripped before the text reaches the dialog.
    Utils::ShowError(Utils::StripRichText(text));
}

void LastingHandlers::onInvite(protocol::InPacket& frame)
{
    // A bad invitation is dropped without a message.
    try {
        // This string and the byte after the password are read only to reach the fields behind
        // them. All reads come before the checks below, so a malformed frame is logged even while
        // bandInvitation is set.
        frame.ReadAsciiString();
        const int zoneId = frame.ReadByte();
        // For example, a short of -25536 becomes table 40000.
        const int tableId = quint16(frame.ReadShort()); // table numbers are unsigned, as in the zone lists
        const QString password = frame.ReadString();
        frame.ReadByte();
        const int betIndex = frame.ReadByte();
        entry::LoadingControl* shell = entry::LoadingControl::instance();
        if (!g_invite || !shell || shell->bandInvitation)
            return;
        // The sink takes the bet first although the frame carries it last; all three numbers are
        // int, so a swapped order would still compile. An exception thrown by the sink is caught
        // below as well.
        g_invite(betIndex, zoneId, tableId, password);
    } catch (const std::exception& error) {
        qCWarning(lcLobby) << "lobby: invitation dropped:" << error.what();
    }
}

void LastingHandlers::onUnreadMessages(protocol::InPacket& frame)
{
    const std::int32_t count = frame.ReadInt();
    if (g_unread)
        g_unread(count);
}

} // namespace lobby
