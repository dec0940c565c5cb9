/*
 * Builds the request frames of the chat channels and reads a page of lines back. Each builder
 * writes the header and then its values one after another, so the order of the writes is the frame
 * format itself and must not change.
 */
#include "entry/chat/chat_frames.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "entry/shell_log.h"

namespace entry::ChatFrames {

QByteArray subscribe(int channel)
{
    protocol::OutPacket p(QStringLiteral("CHAT.SUBS"));
    p.WriteHeader();
    p.WriteByte(channel);
    p.WriteLong(0);
    return p.ToBytes();
}

QByteArray load(int channel, int offset, int pageSize)
{
    protocol::OutPacket p(QStringLiteral("CHAT.LOAD"));
    p.WriteHeader();
    p.WriteByte(channel);
    // The offset goes out as one byte. ChatLines sends no request at or past its maxChatLines, 100
    // by default, which keeps it in range.
    p.WriteByte(offset);
    p.WriteByte(pageSize);
    p.WriteLong(0);
    return p.ToBytes();
}

QByteArray send(const QString& text, int channel)
{
    protocol::OutPacket p(QStringLiteral("CHAT.SEND"));
    p.WriteHeader();
    p.WriteString(text);
    p.WriteByte(channel);
    p.WriteLong(0);
    return p.ToBytes();
}

std::vector<Record> readLoad(protocol::InPacket& in)
{
    const int count = in.ReadByte();
    if (count < 0) {
        qCWarning(lcShell).noquote() << QStringLiteral("CHAT.LOAD: bad line count %1").arg(count);
        return {};
    }
    std::vector<Record> records;
    // A negative count has to be turned away before this: cast to size_t it would ask for an
    // enormous reservation.
    records.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        Record r;
        r.id = in.ReadLong();
        r.name = in.ReadAsciiString();
        r.text = in.ReadString();
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace entry::ChatFrames
