/*
 * Moves the shell's silence counter as requests, pushes and replies come by. AppState holds just
 * the key of the last tracked request, so a new one replaces the key awaited before it.
 */
#include "core/net/silence_count.h"

#include "core/net/log_hook.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"

namespace net {

void TrackRequest(const QString& key)
{
    RestartSilenceCount();
    services::AppState::instance().lastTrackedKey = key;
    if (Utils::LogOn())
        Utils::Log("[SEND MESS = " + key + "]", QStringLiteral("white"));
}

void RestartSilenceCount()
{
    if (ShellPort* shell = shellPort())
        shell->startSilenceCount();
}

void StopSilenceCount()
{
    if (ShellPort* shell = shellPort())
        shell->stopSilenceCount();
}

// After tracking A and then B, a reply to A returns false and the count runs on; the reply to B
// stops it.
bool StopSilenceIfTracked(const QString& key)
{
    if (services::AppState::instance().lastTrackedKey != key)
        return false;
    StopSilenceCount();
    return true;
}

} // namespace net
