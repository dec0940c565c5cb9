#pragma once

#include "core/protocol/in_packet.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"

#include <QString>
#include <cstdint>

namespace entry {

// Table invitations: a tap on an empty seat invites the first few players of the zone, at most
// one batch every 10 seconds. One per shell (its cool-down outlives scene changes); the tables
// reach it through instance().
class InviteSender : public engine::Component {
public:
    static constexpr int kCooldownSeconds = 10;
    // A batch invites 1 to kMaxBatch players.
    static constexpr int kMaxBatch = 10;

    static InviteSender* instance();

    // One invitation batch; while the last one is less than 10 s old, only the waiting message.
    void sendInvite();

    // A batch started less than inviteCooldownSeconds ago. The table list clears it when it
    // loads, which ends the cool-down early.
    bool hasSendInvite = false;
    std::int32_t inviteCooldownSeconds = kCooldownSeconds;
    // How many more players the running batch invites, less one.
    std::int32_t inviteBudget = 0;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine coolDown();
    void onInviteCandidates(protocol::InPacket& reply);
    void invitePlayer(const QString& name);

    engine::RoutineId m_coolDown = 0;
};

} // namespace entry
