#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace protocol {
class InPacket;
}

namespace entry {

// The frames of the private messages.
namespace PmFrames {

// Conversations asked for when the count is not given, and messages per page.
constexpr int kConversationCount = 15;
constexpr int kMessagePage = 15;

struct Conversation {
    qint64 partnerId = 0;
    QString partnerName;
    int avatar = 0;
    bool online = false;
};

struct Message {
    QString sender;
    QString text;
};

// "PM.SUBS": no fields.
QByteArray subscribe();
// "PM.LIST" of conversations: byte 2; byte offset; byte count.
QByteArray listConversations(int offset, int count);
// "PM.LIST" of one partner's messages: byte 3; 64-bit partner id; byte offset; byte page.
QByteArray listMessages(qint64 partnerId, int offset, int count = kMessagePage);

// "PM.CREATE": short text recipient name; string text. Its reply's fields are not read.
QByteArray create(const QString& recipient, const QString& text);

// Replies: byte N, then N records; every record is read before any is used. A truncated
// reply throws ProtocolError; a negative count reads as none.
std::vector<Conversation> readConversations(protocol::InPacket& in);
std::vector<Message> readMessages(protocol::InPacket& in);

} // namespace PmFrames

} // namespace entry
