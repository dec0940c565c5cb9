/*
 * Moves the shell's node last among its siblings when the node shown lies under it.
 */
#include "entry/openers/shell_front.h"

#include "engine/node.h"
#include "entry/shell.h"

namespace entry {

void raiseShellOver(engine::Node* shown)
{
    LoadingControl* shell = LoadingControl::instance();
    if (shell && shown && shell->node()->isAncestorOf(shown))
        shell->node()->setAsLastSibling();
}

} // namespace entry
