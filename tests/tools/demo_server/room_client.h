#pragma once

// The player's side of a demo table room in tests: a world with every rule area on a real
// socket server, and a client reading what the room sends one frame at a time.

#include "tools/demo_server/demo_rules.h"
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/table_frames.h"
#include "tools/demo_server/wire_fields.h"

#include "tests/support/ws_test_client.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtEndian>

#include <memory>

namespace demo {

inline quint16 codeIn(const QByteArray& frame)
{
    return frame.size() < 2 ? 0 : qFromBigEndian<quint16>(frame.constData());
}

struct Reply {
    quint16 code = 0;
    int status = -1;
    QByteArray rest;
    // The error text after a non-zero status.
    QString error() const
    {
        WireReader in{rest};
        return in.string();
    }
};

// A reply frame's code, status and what follows; an empty Reply for a frame too short for one.
inline Reply replyOf(const QByteArray& frame)
{
    Reply r;
    if (frame.size() < 3)
        return r;
    r.code = codeIn(frame);
    r.status = quint8(frame[2]);
    r.rest = frame.mid(3);
    return r;
}

// The body of a request that carries only an empty short text ("GET_TABLE_DATA_EX").
inline QByteArray emptyShortText()
{
    return Fields().shortText("").bytes;
}

class RoomClient
{
public:
    explicit RoomClient(const QUrl& url)
    {
        m_client.open(url);
        m_connected = m_client.waitConnected();
    }
    bool connected() const { return m_connected; }

    void send(const QByteArray& frame) { m_client.send(frame); }
    void send(const char* command, const QByteArray& fields = {})
    {
        send(testsupport::frameWithCode(frames::codeOf(command), fields));
    }
    // The next frame, or an empty one when none comes.
    QByteArray next()
    {
        if (m_read >= m_client.binaryMessages().size() && !m_client.waitForBinary(int(m_read) + 1))
            return {};
        return m_client.binaryMessages().at(m_read++);
    }
    Reply nextReply() { return replyOf(next()); }

private:
    testsupport::WsTestClient m_client;
    qsizetype m_read = 0;
    bool m_connected = false;
};

struct RoomFixture {
    std::shared_ptr<DemoWorld> world;
    testsupport::ScriptedServer server;

    explicit RoomFixture(TableSettings settings) : world(std::make_shared<DemoWorld>(settings))
    {
        addAllRules(server, world);
    }
};

} // namespace demo
