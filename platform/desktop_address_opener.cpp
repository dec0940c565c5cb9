#include "platform/desktop_address_opener.h"

#include "platform/platform_log.h"

#include <QDebug>
#include <QDesktopServices>

namespace platform {

bool DesktopAddressOpener::open(const QUrl& address)
{
    // Addresses may carry tokens or phone numbers: log the scheme only.
    if (!isOpenable(address)) {
        qCWarning(lcPlatform) << "Address opener: refused an empty or invalid address";
        return false;
    }
    if (!QDesktopServices::openUrl(address)) {
        qCWarning(lcPlatform) << "Address opener: nothing opened the" << address.scheme() << "address";
        return false;
    }
    return true;
}

} // namespace platform
