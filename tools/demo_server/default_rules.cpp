/*
 * Gives the server one fallback, a success reply for requests nothing else matches.
 */
#include "tools/demo_server/demo_rules.h"

#include "tools/scripted_server/scripted_server.h"

namespace demo {

void addDefaultRules(testsupport::ScriptedServer& server)
{
    server.onUnmatched(testsupport::replySuccess());
}

} // namespace demo
