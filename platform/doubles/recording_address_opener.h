#pragma once

#include "platform/address_opener.h"

#include <QList>

namespace platform {

// For tests: keeps every address it accepts instead of opening it.
class RecordingAddressOpener : public AddressOpener {
public:
    bool open(const QUrl& address) override;

    const QList<QUrl>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

    // Lets a test play a device on which nothing opens the address (still recorded).
    void setResult(bool result) { m_result = result; }

private:
    QList<QUrl> m_opened;
    bool m_result = true;
};

} // namespace platform
