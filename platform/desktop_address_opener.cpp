#include "platform/desktop_address_opener.h"

#include <QDebug>
#include <QDesktopServices>

namespace platform {

bool DesktopAddressOpener::open(const QUrl& address)
{
    // Addresses may carry tokens or phone numbers: log the scheme only.
    if (!isOpenable(address)) {
        qWarning() << "Address opener: refused an empty or invalid address";
        return false;
    }
    if (!QDesktopServices::openUrl(address)) {
        qWarning() << "Address opener: nothing opened the" << address.scheme() << "address";
        return false;
    }
    return true;
}

} // namespace platform
