#pragma once

#include <QStringList>

namespace lobby {

// The 28 tips of the game-entry panel, in their fixed order; tip 13 names the fan page.
QStringList entryPanelTips(const QString& fanPageAddress);

} // namespace lobby
