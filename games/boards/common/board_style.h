#pragma once

#include "entry/shell_style.h"

#include <QColor>

namespace games::boards::look {

// The chess rooms' colours: a wooden board's warm browns over the shell's blues.
inline const QColor kBackground{38, 28, 22};
inline const QColor kBar{62, 44, 32};
inline const QColor kPanel{74, 52, 36};
inline const QColor kTable{120, 84, 50};
inline const QColor kTableEdge{176, 132, 78};
inline const QColor kTab{92, 66, 44};
inline const QColor kTabChosen{161, 161, 161}; // a chosen room's tab is tinted grey
inline const QColor kSeatTaken{236, 214, 160};
inline const QColor kSeatFree{70, 50, 36};
inline const QColor kMuted{200, 180, 150};
inline const QColor kBalance{250, 214, 90};
inline const QColor kButton{140, 96, 48};
inline const QColor kChannelOn{196, 140, 60};
inline const QColor kChannelOff{92, 66, 44};

} // namespace games::boards::look
