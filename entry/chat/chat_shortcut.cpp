/*
 * Builds the round button that leads into the chat and handles its press. The button starts
 * inactive and is stored in a shell slot, through which other code can show or hide it. The login
 * state is read at the press, not when the button is built.
 */
#include "entry/chat/chat_shortcut.h"

#include "core/services/app_state.h"
#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "entry/chat/chat_box.h"
#include "entry/forms/account_forms.h"
#include "entry/shell.h"
#include "entry/shell_style.h"

namespace entry::ChatShortcut {

namespace {
const QColor kFace(60, 96, 165);
const QColor kRim(250, 200, 60);
} // namespace

engine::Node* build(engine::Node& parent, LoadingControl& shell)
{
    engine::Layout area(&parent);
    engine::Layout button = area.add(QStringLiteral("ChatShortcut"));
    // The corner radius is half the side, 42 of 84, which turns the square into a circle.
    button.anchor(1, 0.5)
        .pos(-kFromRight, kY)
        .size(kDiameter, kDiameter)
        .rect(kFace, kDiameter / 2)
        .active(false);
    button.node()->getComponent<engine::Image>()->setBorder(kRim, 4);
    button.component<engine::Button>()->addOnClick([] { press(); });
    button.add(QStringLiteral("Caption")).stretch().plainText(QStringLiteral("Chat"), 26, Qt::white);
    shell.loadingGojList.set(ChatBox::kShortcutSlot, button);
    return button;
}

void press()
{
    if (!services::AppState::instance().isLoggedIn) {
        // With no live AccountForms the press ends without effect; the chat still stays closed.
        if (AccountForms* forms = AccountForms::instance())
            forms->showLogPanel(QStringLiteral("log"));
        return;
    }
    if (ChatBox* chat = ChatBox::instance())
        chat->OpenChat();
}

} // namespace entry::ChatShortcut
