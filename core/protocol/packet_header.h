#pragma once

#include <QString>

namespace protocol {

// An error type and content that an incoming packet may carry.
struct PacketHeader
{
    QString errorType;
    QString errorContent;

    QString ToString() const;
};

} // namespace protocol
