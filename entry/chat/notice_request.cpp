#include "entry/chat/notice_request.h"

#include "core/net/log_hook.h"
#include "core/net/out_packet.h"
#include "core/net/protocol_error.h"
#include "core/net/server_connection.h"

namespace entry {

bool sendNoticeRequest(const QString& command, const std::function<void(net::OutPacket&)>& fields,
                       net::PacketHandler onReply, const engine::Object* owner)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection || !net::ServerConnection::connected()) {
        net::Utils::Log(QStringLiteral("no connection for ") + command, QStringLiteral("red"));
        return false;
    }
    QByteArray frame;
    try {
        net::OutPacket request(command);
        request.WriteHeader();
        if (fields)
            fields(request);
        frame = request.ToBytes();
    } catch (const net::ProtocolError& error) {
        net::Utils::Log(command + QStringLiteral(" not sent: ") + QString::fromStdString(error.what()),
                        QStringLiteral("red"));
        return false;
    }
    connection->SendWithHandler(frame, std::move(onReply), true, 1, owner);
    return true;
}

} // namespace entry
