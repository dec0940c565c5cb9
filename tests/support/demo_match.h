#pragma once

// The start of a whole match against the demo server's own rules, run in-process: the real
// table list of the game shown to the player "demo", its first bet button pressed, and the
// table waited for until it is ready to play.
#include "tests/support/shell_test_world.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace demo {
class DemoWorld;
}

namespace engine {
class Node;
}

namespace testsupport {

// The game whose table list the player comes from.
struct DemoEntry {
    DemoEntry(QString key, QString title) : gameKey(std::move(key)), gameTitle(std::move(title)) {}

    QString gameKey;
    QString gameTitle;
    // Left as it is when not given.
    std::optional<std::int32_t> tableMaxBet;
    // As the lobby does once logged in: its balance handler passes the table its seats' balances.
    bool lobbyHandlers = false;
};

// Lets `demoWorld`'s rules answer the server's requests, logs "demo" in with the demo's opening
// chips, shows the game's table list and presses its first bet button. False, with a failure
// that names the step, when a step fails.
bool pressFirstBetButton(ShellTestWorld& world, const std::shared_ptr<demo::DemoWorld>& demoWorld,
                         const DemoEntry& entry);

// A table scene opened straight, as the table list would open it.
struct DemoTable {
    QString scene;
    std::function<void(engine::Node&)> build;
    QString gameKey;
    QString tableBet = QStringLiteral("100");
};

// Lets `demoWorld`'s rules answer, starts the shell, logs "demo" in with the demo's opening
// chips and opens `table`. False, with a failure that names the step, when a step fails.
bool openDemoTable(ShellTestWorld& world, const std::shared_ptr<demo::DemoWorld>& demoWorld, const DemoTable& table);

// How many of `commands` still hold a lasting handler on the current connection.
int lastingHandlersHeld(const QStringList& commands);

// Steps until the scene `scene` is shown and its live table, `live()`, is `ready`; null when
// that does not come within `timeoutMs`.
template <class Table>
Table* waitForTable(ShellTestWorld& world, const QString& scene, Table* (*live)(),
                    const std::function<bool(Table&)>& ready, int timeoutMs = 10000)
{
    Table* table = nullptr;
    const bool came = world.stepUntil(
        [&] {
            table = world.shownScene() == scene ? live() : nullptr;
            return table && ready(*table);
        },
        timeoutMs);
    return came ? table : nullptr;
}

} // namespace testsupport
