/*
 * Builds keys by joining two byte values as unpadded decimal text, taken from a frame or a number.
 */
#include "core/protocol/command_key.h"

#include "core/protocol/protocol_error.h"

#include <string>

namespace protocol {

namespace {

QString KeyOfBytes(quint8 high, quint8 low)
{
    return QString::number(high) + QString::number(low);
}

} // namespace

QString CommandKey(const QByteArray& frame)
{
    if (frame.size() < 2)
        throw ProtocolError("frame of " + std::to_string(frame.size()) + " bytes has no command code");
    return KeyOfBytes(quint8(frame[0]), quint8(frame[1]));
}

QString CommandKeyOfCode(int code)
{
    // Bits above the low 16 are dropped; 1125 is 0x0465, so bytes 4 and 101.
    return KeyOfBytes(quint8((code >> 8) & 0xFF), quint8(code & 0xFF));
}

} // namespace protocol
