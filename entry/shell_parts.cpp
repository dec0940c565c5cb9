#include "entry/shell_parts.h"

#include "entry/chat/chat_box_part.h"
#include "entry/chat/notice_area.h"
#include "entry/forms/account_forms_part.h"
#include "entry/openers/extras_area.h"
#include "entry/shell.h"

namespace entry {

void buildShellParts(engine::Node& overlay, LoadingControl& shell)
{
    // One line per area, in drawing order (later areas draw on top).
    buildExtrasArea(overlay, shell);
    buildAccountForms(overlay, shell);
    buildChatBox(overlay, shell);
    buildNoticeArea(overlay, shell);
    (void)overlay;
    (void)shell;
}

} // namespace entry
