/*
 * Fills the lobby header with the shortened player name and the avatar, then shows the group two
 * levels above the avatar's node; without an avatar widget the group is left as it was.
 */
#include "lobby/after_login/header.h"

#include "core/ui/avatar_loader.h"
#include "core/services/text_utils.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "lobby/lobby_control.h"

namespace lobby {

QString ProfileHeader::avatarReference(std::int64_t userId)
{
    // Keeps the low 32 bits as an unsigned number, so the digits never carry a minus sign: -1
    // gives "fake4294967295".
    return QStringLiteral("fake") + QString::number(quint32(quint64(userId) & 0xffffffffu));
}

void ProfileHeader::show()
{
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        return;
    const services::AppState& state = services::AppState::instance();
    const LobbyLayout& l = lobby->layout();
    if (engine::Text* name = l.lobbyTxtList[LobbyLayout::kNameTxt])
        name->setText(Utils::CutText(state.myName, kNameLength));
    engine::Image* avatar = l.lobbyImgList[LobbyLayout::kAvatarImg];
    if (!avatar)
        return;
    // The picture is see-through until there is one to show.
    avatar->setColor(Qt::white);
    if (engine::Engine* eng = lobby->engine()) {
        const QString reference = avatarReference(state.myUserId);
        eng->routines().start(lobby, Utils::LoadImageRoutine(avatar, reference, true, false));
    }
    engine::Node* frame = avatar->node()->parent();
    // The group is the frame's parent; either level may be missing, so both are tested.
    if (engine::Node* group = frame ? frame->parent() : nullptr)
        group->setActive(true);
}

} // namespace lobby
