#pragma once

namespace testsupport {
class ScriptedServer;
}

namespace demo {

// The demo server's answers, one function (and one file) per area of commands. A new area
// adds its function here and to the list in demo_rules.cpp.

// Every request without a more specific rule gets an empty success reply.
void addDefaultRules(testsupport::ScriptedServer& server);
// Pots, headlines, honour lines and the after-login pushes of the lobby.
void addLobbyRoadRules(testsupport::ScriptedServer& server);

// Connect and log in: the lookups, the checks, every login kind, registration, the profile.
void addLoginRules(testsupport::ScriptedServer& server);
// The chat channels' pages and echoes, the private conversations, the table broadcasts.
void addChatRules(testsupport::ScriptedServer& server);
// The event panel's list and texts, a jackpot notice, the zone players to invite.
void addNoticeRules(testsupport::ScriptedServer& server);

// The table list: the current path, place entry and the bet levels of each game.
void addTableListRules(testsupport::ScriptedServer& server);
// Joining a table: zone lists, table data, entering and creating tables.
void addTableRules(testsupport::ScriptedServer& server);

// Installs every area's rules.
void addAllRules(testsupport::ScriptedServer& server);

} // namespace demo
