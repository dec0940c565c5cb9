#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace testsupport {

// The path the client asks for when it opens its game connection.
inline constexpr const char* kGameServerPath = "/ws/gameServer";

// PEM files of the server's certificate chain (leaf first) and its private key.
struct TlsFiles
{
    QString certificateChain;
    QString privateKey;
};

struct ServerOptions
{
    // 0 picks a free port on start.
    quint16 port = 0;
    // Set: the server speaks wss with these files; unset: plain ws.
    std::optional<TlsFiles> tls;
};

// How raw bytes go out: as a binary message (what the protocol uses) or as a text message.
enum class MessageKind { Binary, Text };

} // namespace testsupport
