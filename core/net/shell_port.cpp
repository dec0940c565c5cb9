/*
 * Keeps the registered shell as a plain pointer, without owning it.
 */
#include "core/net/shell_port.h"

namespace net {

namespace {
ShellPort* g_shell = nullptr;
}

ShellPort* shellPort()
{
    return g_shell;
}

void setShellPort(ShellPort* shell)
{
    g_shell = shell;
}

} // namespace net
