#include "platform/address_opener.h"

namespace platform {

bool AddressOpener::isOpenable(const QUrl& address)
{
    return !address.isEmpty() && address.isValid() && !address.scheme().isEmpty();
}

} // namespace platform
