#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace protocol {
class InPacket;
}

namespace entry {

// The frames of the general and table chat channels.
namespace ChatFrames {

// Lines asked for per "CHAT.LOAD" page.
constexpr int kPageSize = 80;

struct Record {
    qint64 id = 0; // meaning not fixed; read and kept
    QString name;
    QString text;
};

// "CHAT.SUBS": byte channel; 64-bit 0.
QByteArray subscribe(int channel);
// "CHAT.LOAD": byte channel; byte offset; byte page size; 64-bit 0.
QByteArray load(int channel, int offset, int pageSize = kPageSize);
// "CHAT.SEND": string text; byte channel; 64-bit 0.
QByteArray send(const QString& text, int channel);

// A "CHAT.LOAD" reply: byte N, then N records (64-bit, short text name, string text). All
// records are read before any is used; a truncated reply throws ProtocolError, a negative
// count reads as none.
std::vector<Record> readLoad(protocol::InPacket& in);

} // namespace ChatFrames

} // namespace entry
