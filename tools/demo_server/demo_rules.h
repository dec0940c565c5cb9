#pragma once

#include <memory>

namespace testsupport {
class ScriptedServer;
}

namespace demo {

class DemoWorld;

// The demo server's answers, one function (and one file) per area of commands. A new area
// adds its function here and to the list in demo_rules.cpp.

// Every request without a more specific rule gets an empty success reply.
void addDefaultRules(testsupport::ScriptedServer& server);
// Pots, headlines, honour lines and the after-login pushes of the lobby.
void addLobbyRoadRules(testsupport::ScriptedServer& server);

// Connect and log in: the lookups (on the demo's web side), the checks, every login kind,
// registration, the profile. Remembers who each connection logged in as.
void addLoginRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// The chat channels' pages and echoes, the private conversations, the table broadcasts, the
// player's lines under the name the login gave.
void addChatRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// The event panel's list and texts (its links the demo's own pages), a jackpot notice, the
// zone players to invite.
void addNoticeRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);

// The table list: the current path, place entry and the bet levels of each game; leaving a
// table goes through its room.
void addTableListRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// Joining a table: zone lists, table data, entering and creating tables.
void addTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Tiến lên table of the player's own: its full state, the plays and passes, whole matches.
void addTlmnTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Mậu binh table of the player's own: the deal, the bots' arrangements, "SUBMIT", the
// comparison band by band and the settlement.
void addMaubinhTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Xì dách table of the player's own: the bets, hits and stays, the dealer's turn, settlement.
void addXiDachTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Xóc đĩa table of the player's own: seven seats with a bot banker, rounds of states and shakes.
void addXocDiaTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Chắn table of the player's own: the server plays every seat, the player's too, whole matches.
void addChanTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// The Xì tố and Poker tables of the player's own: bets, folds, raises, whole hands.
void addXiToPokerTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// A Phỏm table of the player's own: draws, eats, discards, lay-downs, sends, whole matches.
void addPhomTableRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);

class TaiXiuClock;
// Tài xỉu's round for everyone who entered it: the entry, the exit and the round's pushes.
// The clock is kept to let go of a connection that is gone.
std::shared_ptr<TaiXiuClock> addTaiXiuRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// The chess zone: rooms and tables of the three chess games, their changes pushed to the wait
// rooms, creating, quick play, entering, sitting and standing, bots that invite now and then.
// Lies over the rules above for the commands they share, so it goes last.
void addChessZoneRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);

// Installs every area's rules over `world` (tests keep it to read the ledger), and forgets
// a connection's room when it goes.
void addAllRules(testsupport::ScriptedServer& server, const std::shared_ptr<DemoWorld>& world);
// The same with default table settings.
void addAllRules(testsupport::ScriptedServer& server);

} // namespace demo
