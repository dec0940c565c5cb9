#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace testsupport {

// The command code of a frame, or nothing when it is shorter than the two code bytes.
std::optional<quint16> frameCode(const QByteArray& frame);

// A frame of this code followed by `body` as is.
QByteArray frameWithCode(quint16 code, const QByteArray& body = {});

// A reply: code, status byte, then `rest` (fields on success, the error text otherwise).
QByteArray replyWithStatus(quint16 code, quint8 status, const QByteArray& rest = {});

// A successful reply: code, status 0, then the fields.
QByteArray successReply(quint16 code, const QByteArray& fields = {});

} // namespace testsupport
