#include "lobby/lobby_layout.h"

#include "engine/layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

namespace {
constexpr int kGojCount = 32;
constexpr int kTxtCount = 32;
constexpr int kBtnCount = 16;
constexpr int kImgCount = 8;
} // namespace

LobbyLayout buildLobbyLayout(engine::Node& root)
{
    LobbyLayout l;
    l.lobbyGojList.assign(kGojCount, nullptr);
    l.lobbyTxtList.assign(kTxtCount, nullptr);
    l.lobbyBtnList.assign(kBtnCount, nullptr);
    l.lobbyImgList.assign(kImgCount, nullptr);
    l.btnList.assign(kBtnCount, nullptr);

    engine::Layout screen(&root, "LobbyScreen");
    screen.stretch().rect(look::kBackground);
    l.root = screen;
    // A soft glow behind the game list, so the screen does not read as a flat sheet.
    screen.add("Glow").pos(0, -40).size(1500, 560).rect(look::kGlow, 60);

    buildLobbyTopBar(*screen.node(), l);
    buildLobbyGameList(*screen.node(), l);
    buildLobbyBottomBar(*screen.node(), l);
    screen.add("SlideArea").pos(0, 290).size(1200, 90).keep(l.slideArea);
    screen.add("PotArea").pos(-730, -40).size(220, 560).keep(l.potArea);
    screen.add("EventArea").pos(730, -40).size(220, 560).keep(l.eventArea);
    return l;
}

} // namespace lobby
