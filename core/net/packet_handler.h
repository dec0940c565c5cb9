#pragma once

#include "core/protocol/in_packet.h"
#include "engine/object.h"

#include <QString>
#include <functional>
#include <memory>

namespace net {

using PacketHandler = std::function<void(protocol::InPacket&)>;
// Runs on the main thread after the error-reply routine, when a reply carries a non-zero status.
using ErrorHandler = std::function<void(const QString& errorText)>;

// One registered handler. Bound to an owner (a screen's node or component), it is never called
// once that owner is gone: screens die while their replies are still on the wire.
struct HandlerEntry {
    PacketHandler handler;
    ErrorHandler onError;
    bool bound = false;
    engine::Weak<engine::Object> owner;

    // Safe from any thread: reads only the owner's alive token.
    bool ownerGone() const { return bound && owner.expired(); }
};

// Entries are shared so that the socket thread hands them to the main thread without copying
// the callables, and the last reference (with whatever it captured) dies on the main thread.
using HandlerRef = std::shared_ptr<const HandlerEntry>;

HandlerRef MakeHandlerEntry(PacketHandler handler, const engine::Object* owner = nullptr, ErrorHandler onError = {});

} // namespace net
