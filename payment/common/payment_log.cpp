#include "payment/common/payment_log.h"

namespace payment {

Q_LOGGING_CATEGORY(lcPayment, "portal.payment", engine::kLogThreshold)

} // namespace payment
