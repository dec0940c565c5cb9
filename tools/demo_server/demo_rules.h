#pragma once

namespace testsupport {
class ScriptedServer;
}

namespace demo {

// The demo server's answers, one function (and one file) per area of commands. A new area
// adds its function here and to the list in demo_rules.cpp.

// Every request without a more specific rule gets an empty success reply.
void addDefaultRules(testsupport::ScriptedServer& server);

// Installs every area's rules.
void addAllRules(testsupport::ScriptedServer& server);

} // namespace demo
