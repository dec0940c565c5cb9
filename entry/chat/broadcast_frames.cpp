/*
 * Writes and reads the table broadcast field by field; the order of the calls is the wire format,
 * so it must match the other end, and only the received form begins with a sender.
 */
#include "entry/chat/broadcast_frames.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"

namespace entry::BroadcastFrames {

QByteArray send(const QString& text, const QString& emoticonCode, int kind)
{
    protocol::OutPacket p(QStringLiteral("BROADCAST"));
    p.WriteHeader();
    p.WriteString(text);
    p.WriteAsciiString(emoticonCode);
    p.WriteByte(kind);
    return p.ToBytes();
}

Received read(protocol::InPacket& in)
{
    Received r;
    r.sender = in.ReadAsciiString();
    r.text = in.ReadString();
    r.emoticonCode = in.ReadAsciiString();
    r.kind = in.ReadByte();
    return r;
}

} // namespace entry::BroadcastFrames
