#pragma once

#include "engine/log.h"

namespace entry {

// The persistent shell, its panels, chat, forms and store (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcShell)

} // namespace entry
