#pragma once

#include "core/net/packet_handler.h"
#include "core/net/request_options.h"
#include "engine/object.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace net {

class GameSocket;

// The single access point to the game server. `connected` tells whether the current
// connection exists and is still usable; the lobby builds a new one whenever it is clear.
class ServerConnection {
public:
    static ServerConnection* Current();
    static bool connected();
    // Clearing it (a lost connection, the silence watchdog, a logout) also retires the current
    // socket: whatever it still reports is ignored from then on.
    static void setConnected(bool on);
    // Replaces the current connection (closing the previous socket) and sets `connected`.
    // Throws ProtocolError, after telling the player, when the configured address is refused
    // (see whyRefused).
    static ServerConnection* CreateConnection();
    // Drops the current connection (tests, shutdown).
    static void Reset();

    // "wss://" + host + "/ws/gameServer"; a host setting that is already a ws:// or wss://
    // address is used as it is (the local demo server and the tests).
    // The host comes from setGameServerHost (the command line), else from "server/host" in
    // configFilePath(), else the local demo server.
    static QUrl gameServerAddress();
    // Why the client will not connect to `address`, or empty when it will: only ws and wss
    // addresses, and plain ws only to this machine (127.0.0.0/8, ::1, localhost), so that a
    // password never crosses a network unencrypted.
    static QString whyRefused(const QUrl& address);
    // The player is told this when the configured address is refused.
    static inline const QString kRefusedAddressText =
        QStringLiteral("Địa chỉ máy chủ không an toàn hoặc không hợp lệ, không thể kết nối.");
    static void setGameServerHost(const QString& hostOrAddress);
    static QString gameServerHost();
    // "portal.ini" in the application's config folder.
    static QString configFilePath();

    // Sends a request; its reply reaches `onReply` positioned after the status byte. The options
    // name the rest (see RequestOptions): the owner, the error handler, whether a reply is
    // awaited and whether the silence watchdog waits for it.
    void request(const QByteArray& frame, PacketHandler onReply, RequestOptions options = {});
    // The same with the reply handler kept when `registerHandler` is set, tracked when `track` is 1.
    void SendWithHandler(const QByteArray& frame, PacketHandler handler, bool registerHandler = true, int track = 1);
    void AddPersistentHandler(const QByteArray& frame, PacketHandler handler, const QString& logName,
                              const engine::Object* owner = nullptr);
    void RemovePersistentHandler(const QByteArray& frame);
    GameSocket& GetSocket();

    ~ServerConnection();

private:
    ServerConnection();
    // gameServerAddress(), or, when it is refused, the reason logged, the player told and a
    // ProtocolError thrown.
    static QUrl connectableAddress();
    std::unique_ptr<GameSocket> m_socket;
};

} // namespace net
