/*
 * Runs the steps that follow a profile reply, then handles the two lobby badges. onPlayerProfile
 * is the entry point and calls the steps in a fixed order. Later replies find the lobby, its texts
 * and the pot panel anew when they arrive, so each handler copes with a lobby that has gone in the
 * meantime.
 */
#include "lobby/after_login/requests.h"

#include "core/protocol/in_packet.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "lobby/after_login/buttons.h"
#include "lobby/after_login/header.h"
#include "lobby/after_login/headlines.h"
#include "lobby/after_login/send.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_control.h"
#include "lobby/player_profile_reply.h"
#include "lobby/pots/all_request.h"
#include "lobby/pots/panel.h"
#include "lobby/xpot_lights.h"

namespace lobby {

namespace {

// The text of a badge of the live lobby; the badge is the text's parent.
engine::Text* badgeText(int entry)
{
    // Gives null without a lobby or for an entry outside the list, and a slot inside the list may
    // itself be null, so callers test the result.
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        return nullptr;
    const auto& texts = lobby->layout().lobbyTxtList;
    return entry >= 0 && size_t(entry) < texts.size() ? texts[size_t(entry)] : nullptr;
}

void showBadge(engine::Text* text, bool show)
{
    // Accepts a null text and a text without a parent; the parent is switched, which hides the
    // badge together with its number.
    if (engine::Node* badge = text ? text->node()->parent() : nullptr)
        badge->setActive(show);
}

} // namespace

void AfterLoginRequests::onPlayerProfile(protocol::InPacket& reply)
{
    // Comes first so that the buttons and the header below work from the profile just received.
    PlayerProfileReply::store(reply);
    AfterLoginButtons::checkShowButton();
    AfterLoginButtons::checkVipButton();
    AfterLoginButtons::readInvitePreference();
    ProfileHeader::show();
    XpotLights::getXpot();
    // Without a live Headlines the lucky status, honour and store-review requests are skipped as
    // well, since requestHeadlines sends them all.
    if (Headlines* headlines = Headlines::live())
        headlines->requestHeadlines();
    requestLobbyPots();
    registerUnreadAndEvents();
}

void AfterLoginRequests::requestLobbyPots()
{
    PotsAllRequest::ask(nullptr, [](protocol::InPacket& reply) {
        // A reply after the lobby has gone has no texts to write.
        if (PotsPanel* pots = PotsPanel::live())
            pots->onLobbyPots(reply);
    });
}

void AfterLoginRequests::registerUnreadAndEvents()
{
    LastingHandlers::registerUnread();
    afterlogin::send(afterlogin::request("EVENT.LIST"), &AfterLoginRequests::onEventCount);
}

void AfterLoginRequests::onEventCount(protocol::InPacket& reply)
{
    const int count = reply.ReadByte();
    // A count below 1 leaves the badge as it was; from 1 up the exact number is shown, so 3 reads
    // "3".
    if (count < 1)
        return;
    engine::Text* text = badgeText(LobbyLayout::kEventCountTxt);
    if (!text)
        return;
    text->setText(QString::number(count));
    showBadge(text, true);
}

void AfterLoginRequests::showUnreadBadge(std::int32_t count)
{
    engine::Text* text = badgeText(LobbyLayout::kUnreadTxt);
    if (!text)
        return;
    // The text changes only when the badge is to be seen: 7 writes "1+" and shows it, 0 hides the
    // badge and leaves the old text in it.
    if (count >= 1)
        text->setText(QStringLiteral("1+"));
    showBadge(text, count >= 1);
}

} // namespace lobby
