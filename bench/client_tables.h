#pragma once

// The tables client_bench sits at: each built table game's key and scene, and what the player
// does there while the match runs at its normal pace (nothing: the server plays a turn whose
// clock runs out, as it does for any player).
#include <QString>
#include <functional>
#include <vector>

namespace clientbench {

struct TableGame {
    const char* figure; // cpu_table_<name>
    QString gameKey;
    QString title;
    QString scene;
    // Runs between frames while the table is measured; may be empty.
    std::function<void()> play;
    // Runs before the table list opens (a game whose one scene has two looks picks one); may
    // be empty.
    std::function<void()> enter;
};

std::vector<TableGame> tableGames();

// Whether the scene shown is `scene` and a match runs at its live table.
bool tablePlaying(const QString& shownScene, const QString& scene);

} // namespace clientbench
