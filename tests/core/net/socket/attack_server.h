#pragma once

// A hostile game server: a plain TCP listener that answers the WebSocket upgrade by hand and
// then writes whatever bytes a test gives it, so frames can lie about their length, stop half
// way or split a message in ways a well-behaved server library never would. It lives on the
// thread that makes it (the test's); its sockets move only while that thread processes events.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace net::test {

class RawWsServer : public QObject {
public:
    enum Opcode : quint8 { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8 };

    // One message the client sent, its payload unmasked.
    struct Message {
        quint8 opcode;
        QByteArray payload;
    };

    RawWsServer();
    ~RawWsServer() override;

    bool listen();
    QUrl url() const;

    // A client has finished the upgrade and is still connected.
    bool upgraded() const;
    // The upgraded client's TCP connection has ended (from either side).
    bool clientGone() const { return m_hadClient && !m_client; }
    // Writes bytes to the upgraded client as they are.
    void write(const QByteArray& bytes);
    // Every whole message the client sent, in order (fragments joined).
    const QList<Message>& received() const { return m_received; }
    bool receivedBinaryWithCode(quint16 code) const;

    // A server frame (never masked). `declaredLength` overrides the length the header
    // announces; the payload written is always `payload`.
    static QByteArray frame(quint8 opcode, const QByteArray& payload, bool fin = true, qint64 declaredLength = -1);
    // A header alone announcing `length` bytes, in the 64-bit form.
    static QByteArray header64(quint8 opcode, quint64 length);

private:
    void onNewConnection();
    void onReadyRead();
    void onDisconnected();
    bool answerUpgrade();
    void readClientFrames();

    QTcpServer m_listener;
    QPointer<QTcpSocket> m_client;
    bool m_hadClient = false;
    bool m_upgraded = false;
    QByteArray m_in;
    QByteArray m_fragments;
    quint8 m_fragmentOpcode = 0;
    QList<Message> m_received;
};

} // namespace net::test
