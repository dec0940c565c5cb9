/*
 * Accepts one TCP client at a time, answers its WebSocket upgrade and then takes its frames apart,
 * while tests write raw bytes back through the same socket. Incoming bytes gather in m_in:
 * answerUpgrade consumes the request up to its blank line, and readClientFrames turns the rest
 * into whole messages in m_received. The static builders only make bytes; nothing is sent until
 * write is called. Call listen before url, because the port is chosen there.
 */
#include "tests/core/net/socket/attack_server.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

namespace net::test {

namespace {

// The fixed value RFC 6455 has a server append to the client's key before hashing; with another
// one the client would reject the upgrade.
const QByteArray kUpgradeGuid = QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11");

QByteArray headerValue(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

RawWsServer::RawWsServer()
{
    connect(&m_listener, &QTcpServer::newConnection, this, &RawWsServer::onNewConnection);
}

RawWsServer::~RawWsServer()
{
    // Aborting can emit disconnected at once, which runs onDisconnected, so it is done while the
    // members still exist.
    if (m_client)
        m_client->abort();
}

bool RawWsServer::listen()
{
    return m_listener.listen(QHostAddress::LocalHost, 0);
}

QUrl RawWsServer::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/gameServer").arg(m_listener.serverPort()));
}

bool RawWsServer::upgraded() const
{
    // m_upgraded stays set after the client leaves, hence the second condition.
    return m_upgraded && m_client;
}

void RawWsServer::write(const QByteArray& bytes)
{
    if (m_client)
        m_client->write(bytes);
}

bool RawWsServer::receivedBinaryWithCode(quint16 code) const
{
    // The code is the first two payload bytes, high byte first: 302 is 01 2E. Shorter payloads are
    // passed over before those bytes are read.
    for (const Message& m : m_received)
        if (m.opcode == Binary && m.payload.size() >= 2 && qFromBigEndian<quint16>(m.payload.constData()) == code)
            return true;
    return false;
}

QByteArray RawWsServer::frame(quint8 opcode, const QByteArray& payload, bool fin, qint64 declaredLength)
{
    // A negative declaredLength means the real size. Sixteen bytes declared as 4096 give the
    // header 82 7E 10 00 followed by just those sixteen, so the receiver keeps waiting for the
    // rest.
    const quint64 length = declaredLength >= 0 ? quint64(declaredLength) : quint64(payload.size());
    QByteArray out;
    out.append(char((fin ? 0x80 : 0x00) | (opcode & 0x0f)));
    if (length < 126) {
        out.append(char(length));
    } else if (length <= 0xffff) {
        out.append(char(126));
        for (int shift = 8; shift >= 0; shift -= 8)
            out.append(char((length >> shift) & 0xff));
    } else {
        out.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            out.append(char((length >> shift) & 0xff));
    }
    return out + payload;
}

QByteArray RawWsServer::header64(quint8 opcode, quint64 length)
{
    // 0x10000 is the smallest length that frame writes in the 64-bit form, so bytes 2 to 9 exist
    // and can be overwritten with any length, even one that a shorter form would hold.
    QByteArray out = frame(opcode, {}, true, 0x10000);
    for (int i = 0; i < 8; ++i)
        out[2 + i] = char((length >> (56 - 8 * i)) & 0xff);
    return out;
}

void RawWsServer::onNewConnection()
{
    // One signal may stand for several waiting clients, so the queue is emptied.
    while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
        if (m_client) { // one client at a time
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        m_hadClient = true;
        // Bytes, fragments and messages of an earlier client must not mix with the new one's.
        m_upgraded = false;
        m_in.clear();
        m_fragments.clear();
        m_received.clear();
        connect(socket, &QTcpSocket::readyRead, this, &RawWsServer::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &RawWsServer::onDisconnected);
    }
}

void RawWsServer::onReadyRead()
{
    if (!m_client)
        return;
    m_in += m_client->readAll();
    // Bytes that arrived behind the request stay in m_in and are read as frames in this same call.
    if (!m_upgraded && !answerUpgrade())
        return;
    readClientFrames();
}

void RawWsServer::onDisconnected()
{
    if (QTcpSocket* socket = m_client.data()) {
        // Cleared first so that clientGone is true at once; the socket is emitting this very
        // signal, so its deletion has to wait for the event loop.
        m_client.clear();
        socket->deleteLater();
    }
}

bool RawWsServer::answerUpgrade()
{
    const qsizetype end = m_in.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray request = m_in.left(end);
    m_in.remove(0, end + 4);
    const QByteArray key = headerValue(request, "Sec-WebSocket-Key");
    const QByteArray accept = QCryptographicHash::hash(key + kUpgradeGuid, QCryptographicHash::Sha1).toBase64();
    m_client->write("HTTP/1.1 101 Switching Protocols\r\n"
                    "Upgrade: websocket\r\n"
                    "Connection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: "
                    + accept + "\r\n\r\n");
    m_upgraded = true;
    return true;
}

// Client frames are always masked; this reads as many whole ones as have arrived.
void RawWsServer::readClientFrames()
{
    for (;;) {
        if (m_in.size() < 2)
            return;
        // Points into m_in, so it must not be used once m_in changes.
        const auto* b = reinterpret_cast<const uchar*>(m_in.constData());
        const bool fin = b[0] & 0x80;
        const quint8 opcode = b[0] & 0x0f;
        quint64 length = b[1] & 0x7f;
        qsizetype at = 2;
        if (length == 126) {
            if (m_in.size() < 4)
                return;
            length = qFromBigEndian<quint16>(b + 2);
            at = 4;
        } else if (length == 127) {
            if (m_in.size() < 10)
                return;
            length = qFromBigEndian<quint64>(b + 2);
            at = 10;
        }
        const bool masked = b[1] & 0x80;
        const qsizetype maskAt = at;
        if (masked)
            at += 4;
        if (quint64(m_in.size() - at) < length)
            return;
        // Copied and unmasked before the frame is removed, because the mask bytes are read from
        // m_in too.
        QByteArray payload = m_in.mid(at, qsizetype(length));
        if (masked)
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(payload[i] ^ m_in[maskAt + (i % 4)]);
        m_in.remove(0, at + qsizetype(length));
        // Close and the opcodes above it may come between the fragments of a message, so they are
        // recorded alone and leave m_fragments as it is.
        if (opcode >= Close) {
            m_received.append({opcode, payload});
            continue;
        }
        // Continuations carry opcode 0, so the type of the first fragment is kept: Binary "ab"
        // without the end flag, then a final Continuation "cd", is recorded as one Binary "abcd".
        if (opcode != Continuation)
            m_fragmentOpcode = opcode;
        m_fragments += payload;
        if (fin) {
            m_received.append({m_fragmentOpcode, m_fragments});
            m_fragments.clear();
        }
    }
}

} // namespace net::test
