/*
 * Sends chat frames over the current connection. Callers pass a function that builds the frame,
 * not finished bytes, so that a ProtocolError thrown while building is caught here. A true result
 * means the frame was handed to the connection, not that an answer came.
 */
#include "entry/chat/chat_requests.h"

#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "entry/shell_log.h"

namespace entry::ChatRequests {

namespace {

bool build(const std::function<QByteArray()>& make, QByteArray& frame)
{
    // Only ProtocolError becomes a false result; another exception passes on to the caller.
    try {
        frame = make();
        return true;
    } catch (const protocol::ProtocolError& e) {
        qCWarning(lcShell).noquote() << QStringLiteral("chat: frame not built: ") + QString::fromUtf8(e.what());
        return false;
    }
}

net::ServerConnection* connection()
{
    net::ServerConnection* c = net::ServerConnection::Current();
    if (!c)
        qCWarning(lcShell).noquote() << QStringLiteral("chat: no connection, nothing sent");
    return c;
}

} // namespace

bool request(const std::function<QByteArray()>& make, net::PacketHandler onReply, net::RequestOptions options)
{
    QByteArray frame;
    net::ServerConnection* c = connection();
    // The connection is tested first, so without one the builder is not run at all.
    if (!c || !build(make, frame))
        return false;
    c->request(frame, std::move(onReply), std::move(options));
    return true;
}

bool post(const std::function<QByteArray()>& make)
{
    QByteArray frame;
    net::ServerConnection* c = connection();
    if (!c || !build(make, frame))
        return false;
    c->request(frame, {}, {.awaitReply = false, .track = false});
    return true;
}

} // namespace entry::ChatRequests
