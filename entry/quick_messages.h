#pragma once

#include <QString>
#include <QStringList>

namespace entry {

// The canned table phrases of each table game (its catalog row's), offered when the chat box
// opens on the table channel.
namespace QuickMessages {

// The game keys that have phrases, in the catalog's order.
QStringList gameKeys();
// The phrases of the game; empty for a key without any.
QStringList forGame(const QString& gameKey);

} // namespace QuickMessages

} // namespace entry
