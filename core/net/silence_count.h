#pragma once

#include <QString>

namespace net {

// The connection's moves of the shell's silence counter: the shell keeps and counts it (and
// fires its watchdog); the connection only starts it again and stops it, through ShellPort.
// Main thread only; with no shell registered (a restart, a logout) there is nothing to count.

// A tracked request went out: the count starts from 0 and its key is the one awaited.
void TrackRequest(const QString& key);
// A push arrived: the count starts again from 0.
void RestartSilenceCount();
// The connection ended: the count stops.
void StopSilenceCount();
// The reply (or the error reply) to the last tracked request stops the count; true when `key`
// is that request's.
bool StopSilenceIfTracked(const QString& key);

} // namespace net
