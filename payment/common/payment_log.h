#pragma once

#include "engine/log.h"

namespace payment {

// The payment and settings panels (how to log: engine/log.h).
Q_DECLARE_LOGGING_CATEGORY(lcPayment)

} // namespace payment
