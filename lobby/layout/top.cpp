/*
 * Builds the strip along the top of the lobby: avatar and name at the left, title and notice line
 * in the middle, coin balance and a second small text at the right. The texts start empty, or at
 * "0" for the balance, and their components are stored in the layout so that other code can fill
 * them later.
 */
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

// The top bar: the player (once known), the portal's name, and the balance.
void buildLobbyTopBar(engine::Node& screen, LobbyLayout& l)
{
    engine::Layout bar(&screen, "TopBar");
    // Its layer rests 10 lower.
    bar.pos(0, 430).size(engine::Engine::kReferenceWidth, 120).rect(look::kBar);
    l.topBar = bar;
    bar.inside([&](engine::Layout& b) {
        b.add("Header").pos(-640, 0).size(400, 110).active(false).keep(l.header).inside([&](engine::Layout& h) {
            engine::Layout avatar = h.add("Avatar");
            avatar.pos(-150, 0).size(90, 90).rect(entry::style::kPanel, 45);
            // Starts with no picture and a transparent colour, so just the round panel behind it
            // shows.
            avatar.add("Picture").stretch(4).image(QString(), Qt::transparent).inside([&](engine::Layout& p) {
                l.lobbyImgList[LobbyLayout::kAvatarImg] = p.node()->getComponent<engine::Image>();
            });
            engine::Layout name = h.add("Name");
            name.pos(50, 0).size(280, 60).plainText(QString(), 30, entry::style::kBody, Qt::AlignLeft | Qt::AlignVCenter);
            l.lobbyTxtList[LobbyLayout::kNameTxt] = name.node()->getComponent<engine::Text>();
        });
        // The name and the logo leave the shell's VIP button its place between them.
        b.add("Logo").pos(0, 12).size(440, 70).text("<b>Cổng game bài</b>", 44, entry::style::kTitle);
        engine::Layout notice = b.add("Notice");
        // Spans y -53 to -23, directly under the title, whose box is 12 - 35 = -23 at its lower
        // edge.
        notice.pos(0, -38).size(480, 30).plainText(QString(), 18, look::kMuted);
        l.lobbyTxtList[LobbyLayout::kNoticeTxt] = notice.node()->getComponent<engine::Text>();

        b.add("Balance").pos(600, 10).size(400, 70).rect(entry::style::kPanel, 35).inside([&](engine::Layout& m) {
            m.add("Coin").pos(-165, 0).size(56, 56).rect(look::kBalance, 28).inside([](engine::Layout& c) {
                c.add("Mark").stretch().text("<b>$</b>", 30, look::kBar);
            });
            engine::Layout chips = m.add("Chips");
            // Spans x -130 to 190 inside the balance panel, which clears the coin's right edge at
            // -165 + 28 = -137.
            chips.pos(30, 0).size(320, 60).plainText(QStringLiteral("0"), 34, look::kBalance,
                                                     Qt::AlignLeft | Qt::AlignVCenter);
            l.chipText = chips.node()->getComponent<engine::Text>();
            // One text under two names: LobbyControl::start() binds the balance through this list
            // entry.
            l.lobbyTxtList[LobbyLayout::kBalanceTxt] = l.chipText;
        });
        engine::Layout man = b.add("Man");
        man.pos(600, -42).size(380, 28).plainText(QString(), 18, look::kMuted);
        l.manText = man.node()->getComponent<engine::Text>();
    });
}

} // namespace lobby
