#pragma once

#include <QByteArray>
#include <QString>

// Field encoders for the frames a test expects, written independently of the client's own
// packet writer so that a fault there cannot hide in both.
namespace testsupport::wire {

QByteArray byte(int value);
QByteArray int16(int value);
QByteArray int32(qint32 value);
QByteArray int64(qint64 value);
// A short text: one length byte, then the bytes.
QByteArray ascii(const QByteArray& text);
// A long text: a 32-bit length, then the bytes.
QByteArray asciiLong(const QByteArray& text);
// A string: a 16-bit count of UTF-16 units, each high byte first.
QByteArray str(const QString& text);

} // namespace testsupport::wire
