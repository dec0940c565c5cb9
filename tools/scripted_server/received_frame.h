#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// One binary message a client sent, as the server got it.
struct ReceivedFrame
{
    // Which connection sent it; ids count up from 1 for the life of the server object.
    quint64 clientId = 0;
    // The big-endian command code in the first two bytes.
    quint16 code = 0;
    // The whole frame, code included.
    QByteArray bytes;

    // Everything after the code.
    QByteArray body() const { return bytes.mid(2); }
};

} // namespace testsupport
