/*
 * Passes a counter value to the registered shell, if there is one.
 */
#include "core/net/shell_calls.h"

#include "core/net/shell_port.h"

namespace net {

void SetSilenceCounterIfShell(double seconds)
{
    if (ShellPort* shell = shellPort())
        shell->setSilenceCounter(seconds);
}

} // namespace net
