#pragma once

#include "core/net/packet_handler.h"

namespace engine {
class Object;
}

namespace net {

// How one request goes out, by name:
//   connection->request(frame, onReply, {.owner = this, .onError = [this](const QString&) { ... }});
// The defaults are what nearly every request wants: its reply handler waits under the
// command's key, and the silence watchdog waits for the reply.
struct RequestOptions {
    // The reply and error handlers are dropped, never called, once this object is destroyed:
    // screens die while their replies are still on the wire.
    const engine::Object* owner = nullptr;
    // Runs on the main thread after the error-reply routine when the reply carries a failure,
    // and with the connection-lost text when no reply can come any more.
    ErrorHandler onError = {};
    // Off: no handler waits for a reply (the server answers nothing, or nobody needs it).
    bool awaitReply = true;
    // Off: the silence watchdog does not start for this request, nor stop at its reply.
    bool track = true;
};

} // namespace net
