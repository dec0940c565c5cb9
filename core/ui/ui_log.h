#pragma once

#include "engine/log.h"

namespace ui {

// Diagnostics of the shared UI behaviours (bad scene set-up, untrusted values skipped; how to
// log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace ui
