/*
 * Renders an error's type and content as one labelled line of text.
 */
#include "core/protocol/packet_header.h"

namespace protocol {

QString PacketHeader::ToString() const
{
    return QStringLiteral("error type: ") + errorType + QStringLiteral(" error content ") + errorContent;
}

} // namespace protocol
