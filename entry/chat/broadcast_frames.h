#pragma once

#include <QByteArray>
#include <QString>

namespace protocol {
class InPacket;
}

namespace entry {

// The table broadcast: what the player says at a table and what the others say back.
namespace BroadcastFrames {

struct Received {
    QString sender;
    QString text;
    QString emoticonCode;
    int kind = 0;
};

// Sent: string text; short text emoticon code; byte kind. Throws ProtocolError for a code
// that is not plain ASCII.
QByteArray send(const QString& text, const QString& emoticonCode, int kind);
// Received: short text sender; string text; short text emoticon code; byte kind.
Received read(protocol::InPacket& in);

} // namespace BroadcastFrames

} // namespace entry
