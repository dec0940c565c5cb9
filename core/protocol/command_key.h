#pragma once

#include <QByteArray>
#include <QString>

namespace protocol {

// The handler-table key of a frame: the decimal text of its first byte followed by that of
// its second byte, both unsigned (bytes 1, 44 -> "144"). Requests and their replies share it.
// Throws ProtocolError for a frame shorter than two bytes.
QString CommandKey(const QByteArray& frame);

// The key a frame of this 16-bit code carries (300 -> "144", 1125 -> "4101").
QString CommandKeyOfCode(int code);

} // namespace protocol
