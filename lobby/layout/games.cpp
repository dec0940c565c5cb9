#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

#include <array>

namespace lobby {

namespace {

struct Game {
    const char* key;
    const char* title;
    const char* mark;
};

// The lobby entries by zone key (what GameEntry::enterZone takes), in the order the player sees them.
constexpr std::array<Game, 12> kGames{{
    {"tlmn", "Tiến lên", "TL"},
    {"phom", "Phỏm", "P"},
    {"maubinh", "Mậu binh", "MB"},
    {"xocdia", "Xóc đĩa", "XĐ"},
    {"xidach", "Xì dách", "XD"},
    {"xito", "Xì tố", "XT"},
    {"poker", "Poker", "PK"},
    {"chan", "Chắn", "C"},
    {"cotuong", "Cờ tướng", "CT"},
    {"coup", "Cờ úp", "CU"},
    {"covua", "Cờ vua", "CV"},
    {"slotmachine", "Slot", "S"},
}};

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
    list.pos(0, 10).size(kColumns * kColumnStep, 520).active(false);
    l.lobbyGojList[LobbyLayout::kGameListGoj] = list;
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        const Game& g = kGames[i];
        const double x = (double(i % kColumns) - (kColumns - 1) / 2.0) * kColumnStep;
        const double y = i < kColumns ? kFirstRowY : kSecondRowY;
        engine::Layout tile = list.add(QStringLiteral("Game_") + QString::fromLatin1(g.key));
        tile.pos(x, y).size(kTileWidth, kTileHeight).rect(look::kTileEdge, 22);
        auto* button = tile.component<engine::Button>();
        tile.inside([&](engine::Layout& t) {
            t.add("Face").stretch(4).rect(look::kTile, 19);
            t.add("Mark").pos(0, 20).size(92, 92).rect(entry::style::kPanel, 46).inside([&](engine::Layout& m) {
                m.add("Letters").stretch().text(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(g.mark)), 34,
                                                entry::style::kTitle);
            });
            t.add("Title").pos(0, -58).size(kTileWidth - 20, 38).text(QString::fromUtf8(g.title), 26,
                                                                       entry::style::kBody);
        });
        if (QLatin1String(g.key) == QLatin1String("slotmachine"))
            l.lobbyGojList[LobbyLayout::kReviewHiddenGoj1] = tile;
        l.games.push_back({QString::fromLatin1(g.key), QString::fromUtf8(g.title), button});
    }
    buildLobbyContentGames(*list.node(), l);
}

} // namespace lobby
