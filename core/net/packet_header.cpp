/*
 * Joins a header's error type and error content into one text.
 */
#include "core/net/packet_header.h"

namespace net {

QString PacketHeader::ToString() const
{
    return QStringLiteral("error type: ") + errorType + QStringLiteral(" error content ") + errorContent;
}

} // namespace net
