/*
 * Builds handlers whose lambdas hold their own copy of the bytes, so they may outlive the argument
 * they were made from.
 */
#include "tools/scripted_server/handler.h"

#include "tools/scripted_server/frames.h"

namespace testsupport {

Handler replyWith(const QByteArray& bytes)
{
    return [bytes](const ReceivedFrame&, Session& session) { session.send(bytes); };
}

Handler replySuccess(const QByteArray& fields)
{
    return [fields](const ReceivedFrame& frame, Session& session) {
        session.send(successReply(frame.code, fields));
    };
}

} // namespace testsupport
