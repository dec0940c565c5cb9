/*
 * Asks for the lucky event's status and copies the reply into the app state, where other code can
 * read it without asking again. The spin count is not stored there; it goes straight to the
 * shell's text.
 */
#include "lobby/after_login/lucky.h"

#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/after_login/send.h"

namespace lobby {

void LuckyStatus::request()
{
    afterlogin::send(afterlogin::request("MINIGAME.LUCKY_STATUS"), &LuckyStatus::onLuckyStatus);
}

void LuckyStatus::onLuckyStatus(protocol::InPacket& reply)
{
    // The reads follow the reply's field order, so all five are taken before any is used.
    const int open = reply.ReadByte();
    const qint32 spins = reply.ReadInt();
    const QString title = reply.ReadString();
    const QString text = reply.ReadString();
    const qint32 button = reply.ReadInt();
    services::AppState& state = services::AppState::instance();
    state.eventTitle = title;
    state.eventText = text;
    state.eventButtonOpen = button == 1;
    state.eventOpen = open == 1;
    // Set for a closed event too: it means that an answer came, not that the event is open, and it
    // keeps requestHeadlines from asking again.
    state.eventInfoReceived = true;
    if (open != 1)
        return;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        if (engine::Text* count = shell->ldTextList.get(kSpinTextSlot))
            count->setText(QStringLiteral("QUAY : ") + QString::number(spins));
}

} // namespace lobby
