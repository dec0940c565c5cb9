#pragma once

#include <QLoggingCategory>

namespace ui {

// Diagnostics of the shared UI behaviours (bad scene set-up, untrusted values skipped).
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace ui
