/*
 * Lays out the lobby's game list: a hidden container on the given layer, one tile per catalog row
 * that has both a tile and a zone key, then the content games' row. For each tile it records the
 * key, title and button in `games`. Nothing here reacts to a click.
 */
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/game_catalog.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

namespace lobby {

namespace {

constexpr int kColumns = 6;
constexpr double kTileWidth = 185;
constexpr double kTileHeight = 165;
constexpr double kColumnStep = 200;
// Two rows of tables above the content games' row (lobby_layout_content.cpp).
constexpr double kFirstRowY = 185;
constexpr double kSecondRowY = 5;

} // namespace

// The game list: one tile a game, six to a row.
void buildLobbyGameList(engine::Node& screen, LobbyLayout& l)
{
    engine::Layout list(&screen, "GameList");
    // Stays hidden until LobbyControl::start() activates it through the kGameListGoj entry.
    list.pos(0, 10).size(kColumns * kColumnStep, 520).active(false);
    l.lobbyGojList[LobbyLayout::kGameListGoj] = list;
    // The catalog's rows with a tile, in the order the games registered.
    std::size_t i = 0;
    for (const entry::GameRow& g : entry::GameCatalog::instance().rows()) {
        // A skipped row does not advance `i`, so the tiles close up without gaps.
        if (!g.tile || g.zoneKey.isEmpty())
            continue;
        // Centres six columns on x = 0: i = 0 gives (0 - 2.5) * 200 = -500, i = 5 gives 500, and i
        // = 6 starts again at -500 in the second row.
        const double x = (double(i % kColumns) - (kColumns - 1) / 2.0) * kColumnStep;
        const double y = i < kColumns ? kFirstRowY : kSecondRowY;
        ++i;
        engine::Layout tile = list.add(QStringLiteral("Game_") + g.zoneKey);
        tile.pos(x, y).size(kTileWidth, kTileHeight).rect(look::kTileEdge, 22);
        auto* button = tile.component<engine::Button>();
        tile.inside([&](engine::Layout& t) {
            t.add("Face").stretch(4).rect(look::kTile, 19);
            t.add("Mark").pos(0, 20).size(92, 92).rect(entry::style::kPanel, 46).inside([&](engine::Layout& m) {
                m.add("Letters").stretch().text(QStringLiteral("<b>%1</b>").arg(g.tile->mark), 34, entry::style::kTitle);
            });
            t.add("Title").pos(0, -58).size(kTileWidth - 20, 38).text(g.tile->title, 26, entry::style::kBody);
        });
        if (g.tile->hiddenInReview)
            l.lobbyGojList[LobbyLayout::kReviewHiddenGoj1] = tile;
        l.games.push_back({g.zoneKey, g.tile->title, button});
    }
    buildLobbyContentGames(*list.node(), l);
}

} // namespace lobby
