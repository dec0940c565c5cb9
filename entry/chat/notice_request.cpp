/*
 * Checks the connection, builds the whole frame and only then hands it over, so a field that fails
 * to write leaves nothing half sent.
 */
#include "entry/chat/notice_request.h"

#include "core/protocol/out_packet.h"
#include "core/protocol/protocol_error.h"
#include "core/net/server_connection.h"
#include "entry/shell_log.h"

namespace entry {

bool sendNoticeRequest(const QString& command, const std::function<void(protocol::OutPacket&)>& fields,
                       net::PacketHandler onReply, net::RequestOptions options)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection || !net::ServerConnection::connected()) {
        qCWarning(lcShell).noquote() << QStringLiteral("no connection for ") + command;
        return false;
    }
    QByteArray frame;
    try {
        protocol::OutPacket request(command);
        request.WriteHeader();
        // An empty function stands for a command without fields. The writer runs inside this call,
        // so callers may capture locals by reference; the reply handler runs later and may not.
        if (fields)
            fields(request);
        frame = request.ToBytes();
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcShell).noquote() << command + QStringLiteral(" not sent: ") + QString::fromStdString(error.what());
        return false;
    }
    // Returning true says that the request was handed to the connection, not that a reply came.
    connection->request(frame, std::move(onReply), std::move(options));
    return true;
}

} // namespace entry
