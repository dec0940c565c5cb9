/*
 * Builds the private message requests and reads the list replies into plain records. Both lists
 * share the PM.LIST command, told apart by a kind byte. Fields have no names on the wire, so the
 * order of the writes and reads is the format itself.
 */
#include "entry/chat/pm_frames.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "entry/shell_log.h"

namespace entry::PmFrames {

namespace {

constexpr int kConversationsKind = 2;
constexpr int kMessagesKind = 3;

int readCount(protocol::InPacket& in)
{
    // A negative count is returned as it is: the callers' loops then run zero times and give an
    // empty list.
    const int count = in.ReadByte();
    if (count < 0)
        qCWarning(lcShell).noquote() << QStringLiteral("PM.LIST: bad record count %1").arg(count);
    return count;
}

} // namespace

QByteArray subscribe()
{
    protocol::OutPacket p(QStringLiteral("PM.SUBS"));
    p.WriteHeader();
    return p.ToBytes();
}

QByteArray listConversations(int offset, int count)
{
    protocol::OutPacket p(QStringLiteral("PM.LIST"));
    p.WriteHeader();
    p.WriteByte(kConversationsKind);
    p.WriteByte(offset);
    p.WriteByte(count);
    return p.ToBytes();
}

QByteArray listMessages(qint64 partnerId, int offset, int count)
{
    protocol::OutPacket p(QStringLiteral("PM.LIST"));
    p.WriteHeader();
    p.WriteByte(kMessagesKind);
    p.WriteLong(partnerId);
    p.WriteByte(offset);
    p.WriteByte(count);
    return p.ToBytes();
}

QByteArray create(const QString& recipient, const QString& text)
{
    protocol::OutPacket p(QStringLiteral("PM.CREATE"));
    p.WriteHeader();
    p.WriteAsciiString(recipient);
    p.WriteString(text);
    return p.ToBytes();
}

std::vector<Conversation> readConversations(protocol::InPacket& in)
{
    std::vector<Conversation> out;
    const int count = readCount(in);
    for (int i = 0; i < count; ++i) {
        Conversation c;
        // Unused fields are still read, since skipping one would shift all that follow. The
        // partner's id is the second 64-bit number of the record, not this one.
        in.ReadLong();
        c.partnerId = in.ReadLong();
        c.partnerName = in.ReadAsciiString();
        c.avatar = in.ReadShort();
        in.ReadAsciiString();
        in.ReadLong();
        in.ReadString();
        in.ReadByte();
        // Only 1 means online; any other value reads as offline.
        c.online = in.ReadByte() == 1;
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<Message> readMessages(protocol::InPacket& in)
{
    std::vector<Message> out;
    const int count = readCount(in);
    for (int i = 0; i < count; ++i) {
        Message m;
        in.ReadLong();
        m.sender = in.ReadAsciiString();
        m.text = in.ReadString();
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace entry::PmFrames
