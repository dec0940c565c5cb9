#pragma once

#include "platform/address_opener.h"

namespace platform {

// Opens addresses with the desktop's handler for their scheme.
class DesktopAddressOpener : public AddressOpener {
public:
    bool open(const QUrl& address) override;
};

} // namespace platform
