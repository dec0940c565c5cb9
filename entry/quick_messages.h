#pragma once

#include <QString>
#include <QStringList>

namespace entry {

// The eight canned table phrases of each card game, offered when the chat box opens on the
// table channel.
namespace QuickMessages {

// The game keys that have phrases, in a fixed order.
const QStringList& gameKeys();
// The eight phrases of the game; empty for a key without any.
QStringList forGame(const QString& gameKey);

} // namespace QuickMessages

} // namespace entry
