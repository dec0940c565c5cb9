/*
 * Reads and builds frames that open with a two-byte code, high byte first; the reply builders go
 * through frameWithCode(), so they share its byte order.
 */
#include "tools/scripted_server/frames.h"

namespace testsupport {

std::optional<quint16> frameCode(const QByteArray& frame)
{
    if (frame.size() < 2)
        return std::nullopt;
    // Where char is signed, a byte from 0x80 up would turn negative without this cast. Bytes 0x01
    // 0x2C give 300.
    const auto high = static_cast<quint8>(frame.at(0));
    const auto low = static_cast<quint8>(frame.at(1));
    return static_cast<quint16>((high << 8) | low);
}

QByteArray frameWithCode(quint16 code, const QByteArray& body)
{
    QByteArray frame;
    frame.reserve(2 + body.size());
    frame.append(static_cast<char>(code >> 8));
    frame.append(static_cast<char>(code & 0xff));
    frame.append(body);
    return frame;
}

QByteArray replyWithStatus(quint16 code, quint8 status, const QByteArray& rest)
{
    return frameWithCode(code, QByteArray(1, static_cast<char>(status)) + rest);
}

QByteArray successReply(quint16 code, const QByteArray& fields)
{
    return replyWithStatus(code, 0, fields);
}

} // namespace testsupport
