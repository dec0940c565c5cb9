#include "minigames/windows/mini_game_windows.h"

#include "engine/node.h"
#include "entry/game_catalog.h"
#include "entry/openers/shell_windows.h"
#include "entry/shell.h"
#include "minigames/common/mini_game_window.h"
#include "minigames/common/minigames_log.h"
#include "minigames/windows/launcher.h"

#include <algorithm>
#include <vector>

namespace minigames {

namespace {

// Every catalog game with a window: its own when it is built, else the placeholder, in the
// order of their slots. A slot already filled (by the shell or another game) stays as it is.
void buildWindows(engine::Node& layer, entry::LoadingControl& shell)
{
    std::vector<const entry::WindowFacts*> windows;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows())
        if (row.window)
            windows.push_back(&*row.window);
    std::stable_sort(windows.begin(), windows.end(),
                     [](const entry::WindowFacts* a, const entry::WindowFacts* b) { return a->slot < b->slot; });
    for (const entry::WindowFacts* w : windows) {
        if (w->slot < 0 || shell.loadingGojList.has(w->slot)) {
            qCWarning(lcMiniGames) << "window" << w->name << "skipped, its slot" << w->slot << "is not free";
            continue;
        }
        if (engine::Node* window = w->build ? w->build(layer, *w) : buildMiniGameWindow(layer, *w))
            shell.loadingGojList.set(w->slot, window);
    }
}

} // namespace

void registerShellWindows()
{
    entry::ShellWindows::add(QStringLiteral("minigames.windows"), entry::ShellWindows::Layer::MiniGames, &buildWindows);
    entry::ShellWindows::add(QStringLiteral("minigames.launcher"), entry::ShellWindows::Layer::MiniGames,
                             [](engine::Node& layer, entry::LoadingControl&) { buildLauncher(layer); });
}

} // namespace minigames
