#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "entry/game_catalog.h"
#include "entry/shell_style.h"
#include "lobby/layout/lobby_layout.h"
#include "lobby/lobby_style.h"

#include <vector>

namespace lobby {

namespace {

constexpr double kWidth = 380;
constexpr double kHeight = 140;
constexpr double kStep = 400;
constexpr double kRowY = -160;

} // namespace

// The content games' row under the tables, the catalog's content games in their order: each
// tile enters its game or downloads its bundle, with a progress bar shown while the download runs.
void buildLobbyContentGames(engine::Node& list, LobbyLayout& l)
{
    using entry::style::addButton;
    std::vector<const entry::ContentFacts*> games;
    for (const entry::GameRow& game : entry::GameCatalog::instance().rows())
        // A tile's progress picture and its done mark are two entries of the lobby's pictures.
        if (game.content && game.content->progressPicture >= 0
            && std::size_t(game.content->progressPicture) + 1 < l.lobbyImgList.size())
            games.push_back(&*game.content);
    engine::Layout row(&list, "ContentGames");
    row.pos(0, kRowY).size(double(games.size()) * kStep, kHeight);
    l.lobbyGojList[LobbyLayout::kReviewHiddenGoj2] = row;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const entry::ContentFacts& c = *games[i];
        const int picture = c.progressPicture;
        LobbyLayout::ContentTile tile{c.key};
        engine::Layout box = row.add(QStringLiteral("Content_") + c.key);
        box.pos((double(i) - double(games.size() - 1) / 2) * kStep, 0).size(kWidth, kHeight).rect(look::kTileEdge, 20);
        box.inside([&](engine::Layout& b) {
            b.add("Face").stretch(4).rect(look::kTile, 17);
            b.add("Mark").pos(-128, 0).size(88, 88).rect(entry::style::kPanel, 44).inside([&](engine::Layout& m) {
                m.add("Letters").stretch().text(QStringLiteral("<b>%1</b>").arg(c.mark), 32, entry::style::kTitle);
            });
            b.add("Title").pos(57, 42).size(240, 40).text(c.title, 28, entry::style::kBody);
            tile.enter = addButton(b, "Enter", "Chơi", -3, -8, entry::style::kOkButton, 120);
            tile.download = addButton(b, "Download", "Tải về", 117, -8, look::kLogin, 120);
            tile.enter->node()->setSize(110, 56);
            tile.download->node()->setSize(120, 56);
            // The not-yet-downloaded mark: the download button goes once the bundle is stored.
            engine::Layout(tile.download->node()).add("Mark").stretch().image(QString(), Qt::transparent).inside(
                [&](engine::Layout& m) {
                    l.lobbyImgList[size_t(picture + 1)] = m.node()->getComponent<engine::Image>();
                });
            b.add("Progress").pos(57, -54).size(240, 12).rect(look::kBar, 6).active(false).inside(
                [&](engine::Layout& p) {
                    p.add("Fill").stretch(2).image(QString(), look::kBalance).inside([&](engine::Layout& f) {
                        auto* image = f.node()->getComponent<engine::Image>();
                        image->setCornerRadius(4);
                        image->setFill(engine::Image::Fill::Horizontal, 0);
                        l.lobbyImgList[size_t(picture)] = image;
                    });
                });
        });
        l.contentGames.push_back(tile);
    }
}

} // namespace lobby
