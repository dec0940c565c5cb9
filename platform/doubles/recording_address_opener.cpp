/*
 * Records accepted addresses in order; a refused one returns false and is not recorded.
 */
#include "platform/doubles/recording_address_opener.h"

namespace platform {

bool RecordingAddressOpener::open(const QUrl& address)
{
    if (!isOpenable(address))
        return false;
    m_opened.append(address);
    return m_result;
}

} // namespace platform
