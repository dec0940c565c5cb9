#pragma once

// Qt's "slots" keyword would turn `namespace slots` into an anonymous namespace. The slots
// library builds its users with QT_NO_SIGNALS_SLOTS_KEYWORDS; this stops one that does not.
#include <QtCore/qtmetamacros.h>

#ifdef slots
#error "code of the slots room needs QT_NO_SIGNALS_SLOTS_KEYWORDS (link the slots library)"
#endif
