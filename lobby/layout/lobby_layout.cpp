/*
 * Assembles the lobby screen and returns pointers to the nodes other code needs. It creates a
 * background and four stacked layers, hands each layer to its part builders, and passes one
 * LobbyLayout through all of them to be filled in.
 */
#include "lobby/layout/lobby_layout.h"

#include "engine/layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

namespace {
constexpr int kGojCount = 32;
constexpr int kTxtCount = 32;
constexpr int kBtnCount = 16;
constexpr int kImgCount = 24;
} // namespace

LobbyLayout buildLobbyLayout(engine::Node& root)
{
    LobbyLayout l;
    // Sized before any builder runs, because the builders write entries by index and never grow
    // the lists; unwritten entries stay null.
    l.lobbyGojList.assign(kGojCount, nullptr);
    l.lobbyTxtList.assign(kTxtCount, nullptr);
    l.lobbyBtnList.assign(kBtnCount, nullptr);
    l.lobbyImgList.assign(kImgCount, nullptr);
    l.btnList.assign(kBtnCount, nullptr);

    engine::Layout screen(&root, "LobbyScreen");
    screen.stretch().rect(look::kBackground);
    l.root = screen;
    // A soft glow behind the game list, so the screen does not read as a flat sheet.
    screen.add("Glow").pos(0, -20).size(1230, 600).rect(look::kGlow, 60);

    const auto layer = [&](int index) {
        engine::Layout node = screen.add(QStringLiteral("Layer%1").arg(index));
        node.stretch().pos(0, index == 0 ? -10 : 0);
        l.layers[size_t(index)] = node;
        return node.node();
    };
    buildLobbyTopBar(*layer(0), l);
    buildLobbyGameList(*layer(1), l);
    engine::Node* bottom = layer(2);
    buildLobbyBottomBar(*bottom, l);
    buildLobbyFeatureRow(*bottom, l);
    engine::Layout sides(layer(3));
    // The areas come before the last two builders, which return without building when potArea or
    // slideArea is null.
    sides.add("SlideArea").pos(0, 318).size(1200, 44).keep(l.slideArea);
    sides.add("PotArea").pos(-730, -40).size(220, 560).keep(l.potArea);
    sides.add("EventArea").pos(730, -40).size(220, 560).keep(l.eventArea);
    buildLobbyPotPanel(l);
    buildLobbyHeadlines(l);
    return l;
}

} // namespace lobby
