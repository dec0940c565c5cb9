#pragma once

#include "tools/scripted_server/received_frame.h"
#include "tools/scripted_server/session.h"

#include <functional>

namespace testsupport {

// Answers a frame. Runs on the server's thread; may call any ScriptedServer method except
// start(), stop() and the wait/pump helpers.
using Handler = std::function<void(const ReceivedFrame& frame, Session& session)>;

// Sees every well-formed frame before it is routed (logging, counting).
using FrameObserver = std::function<void(const ReceivedFrame& frame)>;

// Told on the server thread when a client's connection is gone (closed, lost, cut or stopped).
using LeaveObserver = std::function<void(quint64 clientId)>;

// A handler that sends these exact bytes back.
Handler replyWith(const QByteArray& bytes);

// A handler that answers with the frame's own code, status 0 and these fields.
Handler replySuccess(const QByteArray& fields = {});

} // namespace testsupport
