/*
 * Invites a batch of players from the zone and holds back the next batch until a cool-down ends.
 * sendInvite draws the batch size, starts the cool-down and asks for the zone's players; the reply
 * handler then sends one request per name until the budget or the list runs out. The budget is a
 * member because it is drawn before the request and spent when the reply arrives.
 */
#include "entry/chat/invite_sender.h"

#include "core/protocol/out_packet.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/single_live.h"
#include "entry/chat/notice_request.h"
#include "entry/chat/zone_players.h"
#include "entry/shell_log.h"
#include "platform/services.h"

#include <QStringList>
#include <optional>

namespace entry {

namespace {

engine::SingleLive<InviteSender, engine::Newcomer::LivesUnregistered> s_live;

const QString kInvited = QStringLiteral("Gửi lời mời thành công");

} // namespace

InviteSender* InviteSender::instance()
{
    return s_live.get();
}

void InviteSender::awake()
{
    s_live.claim(this);
}

void InviteSender::onDestroy()
{
    s_live.release(this);
}

void InviteSender::sendInvite()
{
    if (hasSendInvite) {
        Utils::ShowError(QStringLiteral("Bạn phải chờ ") + QString::number(inviteCooldownSeconds)
                              + QStringLiteral(" giây nữa mới có thể tiếp tục mời người chơi khác."));
        return;
    }
    inviteBudget = platform::services().random().integer(0, kMaxBatch);
    inviteCooldownSeconds = kCooldownSeconds;
    hasSendInvite = true;
    // A cool-down cut short by the table list must not end the new batch's cool-down early.
    engine()->routines().stop(m_coolDown);
    // The routine reads inviteCooldownSeconds for its wait, so that field has to be set before the
    // start.
    m_coolDown = engine()->routines().start(this, coolDown());
    sendNoticeRequest(QStringLiteral("LIST_ZONE_PLAYER"), {},
                      [this](protocol::InPacket& reply) { onInviteCandidates(reply); }, {.owner = this});
}

engine::Routine InviteSender::coolDown()
{
    co_await engine::WaitSeconds{double(inviteCooldownSeconds)};
    hasSendInvite = false;
}

void InviteSender::onInviteCandidates(protocol::InPacket& reply)
{
    // An empty optional ends the batch without a message, unlike an empty list, which gets one
    // below.
    const std::optional<QStringList> candidates = readZonePlayers(reply);
    if (!candidates)
        return;
    const QStringList& names = *candidates;
    if (names.isEmpty()) {
        // Nobody in the zone: the player is told all went well all the same.
        Utils::ShowError(kInvited + QLatin1Char('!'));
        return;
    }
    for (const QString& name : names) {
        invitePlayer(name);
        // Tested after the invitation, so a budget of 0 still invites one player. With 2, the
        // count goes 1, 0, -1 and the loop stops after three names.
        if (--inviteBudget < 0)
            break;
    }
}

void InviteSender::invitePlayer(const QString& name)
{
    // The name can be captured by reference because the field writer runs before sendNoticeRequest
    // returns. A name that cannot be written is logged and dropped there, but still uses up one
    // place of the batch.
    sendNoticeRequest(
        QStringLiteral("INVITE"), [&](protocol::OutPacket& request) { request.WriteAsciiString(name); },
        [](protocol::InPacket&) { Utils::ShowError(kInvited); }, {.owner = this});
}

} // namespace entry
