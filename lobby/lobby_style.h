#pragma once

#include <QColor>

namespace lobby::look {

// The lobby's own colours; the buttons and panels share the shell's look (entry/shell_style.h).
inline const QColor kBackground{14, 34, 58};
inline const QColor kGlow{30, 64, 104};
inline const QColor kBar{8, 20, 38, 235};
inline const QColor kTile{40, 86, 140};
inline const QColor kTileEdge{240, 200, 80};
inline const QColor kBalance{255, 220, 110};
inline const QColor kMuted{170, 190, 215};
inline const QColor kRegister{200, 120, 40};
inline const QColor kLogin{46, 110, 190};

} // namespace lobby::look
