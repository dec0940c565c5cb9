/*
 * Turns a tap on a seat into an invitation, the player's own info pop-up or a profile request,
 * depending on who the board says sits there. Only the last case waits for the server: the pop-up
 * opens in the reply callback, from data captured at the tap plus the friend flag read out of the
 * reply.
 */
#include "games/table/seat_taps.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "entry/chat/invite_sender.h"
#include "entry/chat/player_info_popup.h"
#include "games/table/processing_request.h"
#include "games/table/seat_board.h"
#include "games/table/table_frames.h"

namespace games::table {

void SeatTaps::tap(int seat) const
{
    if (seat < 0 || seat >= m_board.seats())
        return;
    const SeatRecord* player = m_board.playerAtSeat(seat);
    if (!player) {
        if (entry::InviteSender* invite = entry::InviteSender::instance())
            invite->sendInvite();
        return;
    }
    entry::PlayerInfoPopup* popup = entry::PlayerInfoPopup::instance();
    const QString avatar = m_avatarOf ? m_avatarOf(seat) : QString();
    // The own seat is filled from the application state, not from the seat's record, and needs no
    // request.
    if (m_board.map().isOwnSeat(seat)) {
        const services::AppState& state = services::AppState::instance();
        if (popup)
            popup->showPlayerInfo(state.myName, state.chipBalance, state.manBalance, state.myUserId, true, avatar,
                                  QString::fromLatin1(entry::PlayerInfoPopup::kModeMe));
        return;
    }
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    // A copy, because the reply comes later and the board's record may have changed or gone by
    // then. The avatar and the mode are likewise fixed at the tap.
    const SeatRecord shown = *player;
    const QString mode =
        m_offersKick && m_board.ownsTable() ? QString::fromLatin1(entry::PlayerInfoPopup::kModeKick) : QString();
    protocol::OutPacket request(QStringLiteral("PLAYER_PROFILE"));
    request.WriteHeader();
    request.WriteLong(shown.userId);
    request.WriteByte(15);
    request.WriteAsciiString(QString());
    requestWithProcessing(*connection, request.ToBytes(), [shown, avatar, mode](protocol::InPacket& reply) {
        const auto isFriend = readWhole("PLAYER_PROFILE", reply, &SeatTaps::readFriendFlag);
        // Looked up again, since the pop-up present at the tap may not be there when the reply
        // arrives.
        entry::PlayerInfoPopup* popup = entry::PlayerInfoPopup::instance();
        if (!isFriend || !popup)
            return;
        popup->showPlayerInfo(shown.nick, shown.balance, shown.manBalance, shown.userId, *isFriend, avatar, mode);
    }, {.owner = m_owner});
}

// The reads must follow the reply's field order and types exactly, as each one moves the packet
// on; one left out or of the wrong width would shift the flag and everything before it.
bool SeatTaps::readFriendFlag(protocol::InPacket& r)
{
    r.ReadAsciiString();
    r.ReadString();
    r.ReadAsciiString();
    r.ReadByte();
    r.ReadAsciiString();
    r.ReadString();
    r.ReadLong();
    r.ReadLong();
    for (int i = 0; i < 4; ++i)
        r.ReadAsciiString();
    r.ReadByte();
    r.ReadAsciiString();
    r.ReadString();
    r.ReadAsciiString();
    r.ReadString();
    r.ReadLong();
    // Each of the three lists starts with a count byte, read once in the loop's initializer; a
    // count of 0 skips the list. The entries have 2, 6 and 10 fields in turn.
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        r.ReadAsciiString();
        r.ReadAsciiString();
    }
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        r.ReadAsciiString();
        r.ReadString();
        r.ReadString();
        r.ReadAsciiString();
        r.ReadString();
        r.ReadAsciiString();
    }
    for (int n = r.ReadByte(), i = 0; i < n; ++i) {
        r.ReadAsciiString();
        r.ReadString();
        r.ReadString();
        r.ReadInt();
        r.ReadInt();
        r.ReadInt();
        r.ReadShort();
        r.ReadLong();
        r.ReadLong();
        r.ReadLong();
    }
    // Only the value 1 means a friend.
    return r.ReadByte() == 1;
}

} // namespace games::table
