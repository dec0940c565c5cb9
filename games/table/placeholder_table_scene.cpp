/*
 * Builds a simple table screen from the app state and ties its button to a PlaceholderTable, which
 * does the leaving. registerTableScenes() walks the game catalog and gives the scene manager a
 * builder for each table scene it lacks, falling back on placeholderTableScene(). The texts are
 * read from the app state while the screen is built and are not updated afterwards.
 */
#include "games/table/placeholder_table_scene.h"

#include "core/services/money_format.h"
#include "core/services/app_state.h"
#include "engine/layout.h"
#include "engine/scene_manager.h"
#include "engine/widgets/button.h"
#include "entry/game_catalog.h"
#include "entry/shell_style.h"
#include "games/table/placeholder_table.h"

namespace games {

namespace {
const QColor kFelt{20, 70, 50};
const QColor kTableTop{30, 100, 70};
const QColor kDetail{200, 230, 210};

// The table's bet as the app state holds it: decimal text, or already grouped after an
// invitation; anything else is shown as it came.
QString shownBet(const QString& bet)
{
    // The parsed amount is tested for presence, not for its value, so a bet of 0 is still
    // formatted as a number.
    const auto amount = Utils::ParseMoney(bet);
    return amount ? Utils::FormatThousands(*amount) : bet;
}

QString gameTitle(const QString& sceneName)
{
    // The title is looked for in three places: the app state, then the catalog row of this scene,
    // and last the scene name itself, so an unknown scene still gets a heading.
    const QString title = services::AppState::instance().currentGameTitle;
    if (!title.isEmpty())
        return title;
    const entry::GameRow* game = entry::GameCatalog::instance().byTableScene(sceneName);
    return game ? game->title : sceneName;
}
} // namespace

PlaceholderTable* buildPlaceholderTableScene(engine::Node& root, const QString& sceneName)
{
    const services::AppState& state = services::AppState::instance();
    // A maximum of 0 or less is shown as no limit.
    const QString maxBet = state.tableMaxBet > 0 ? Utils::FormatThousands(state.tableMaxBet)
                                                 : QStringLiteral("không giới hạn");
    // Set inside the layout lambda below; both the component and the click handler need it, so
    // they come after the layout.
    engine::Button* leave = nullptr;
    engine::Layout screen(&root, sceneName);
    screen.stretch().rect(kFelt).inside([&](engine::Layout& s) {
        s.add("Table").pos(0, 40).size(1100, 560).rect(kTableTop, 280);
        s.add("Title").pos(0, 390).size(1400, 80).plainText(gameTitle(sceneName), 56, entry::style::kTitle);
        s.add("TableNumber").pos(0, 190).size(1000, 50).plainText(
            QStringLiteral("Bàn số ") + state.currentTableId, 36, entry::style::kBody);
        s.add("Bet").pos(0, 130).size(1000, 44).plainText(
            QStringLiteral("Mức cược: ") + shownBet(state.currentTableBet) + QStringLiteral(" Gold"), 30, kDetail);
        // The level is held from 0 and shown from 1: a stored 0 reads as 1.
        s.add("Level").pos(0, 80).size(1000, 44).plainText(
            QStringLiteral("Cấp bàn: ") + QString::number(state.currentTableLevel + 1), 30, kDetail);
        s.add("MaxBet").pos(0, 30).size(1000, 44).plainText(QStringLiteral("Cược tối đa: ") + maxBet, 30, kDetail);
        s.add("Notice").pos(0, -80).size(1000, 110).plainText(
            QStringLiteral("Bàn chơi này chưa chơi được trong phiên bản này.\nMời bạn rời bàn và chọn trò chơi khác."),
            30, entry::style::kBody);
        leave = entry::style::addButton(s, QStringLiteral("LeaveButton"), QStringLiteral("Rời bàn"), 0, -300,
                                        entry::style::kCancelButton);
    });
    auto* table = screen.component<PlaceholderTable>(sceneName, leave);
    // The click holds a weak handle instead of the pointer, so pressing the button after the
    // component is gone does nothing.
    engine::Weak<PlaceholderTable> weak(table);
    leave->addOnClick([weak] {
        if (PlaceholderTable* t = weak.get())
            t->leaveTable();
    });
    return table;
}

std::function<void(engine::Node&)> placeholderTableScene(const QString& sceneName)
{
    // The name is captured by value, because the builder may run long after the caller's string is
    // gone.
    return [sceneName](engine::Node& root) { buildPlaceholderTableScene(root, sceneName); };
}

void registerTableScenes(engine::SceneManager& scenes)
{
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        // Rows without a table or without a scene name have nothing to register. The manager is
        // asked again for each row, so a scene it already knows is not replaced.
        if (!row.table || row.table->scene.isEmpty() || scenes.hasScene(row.table->scene))
            continue;
        const QString& scene = row.table->scene;
        scenes.registerScene(scene, row.table->buildScene ? row.table->buildScene : placeholderTableScene(scene));
    }
}

} // namespace games
