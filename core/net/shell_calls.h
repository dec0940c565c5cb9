#pragma once

namespace net {

// The shell's silence counter (-1 stops it, 0 starts it again). Main thread only; with no
// shell registered (during a restart or a logout) there is nothing to count.
void SetSilenceCounterIfShell(double seconds);

} // namespace net
