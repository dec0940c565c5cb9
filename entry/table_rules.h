#pragma once

#include "entry/game_catalog.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace protocol {
class OutPacket;
}

// What the table games' create-table rules are made of: a count byte, then name/value pairs.
// Each game's folder picks its own rules from these.
namespace entry::table_rules {

using Pairs = std::vector<std::pair<QString, QString>>;

// The count of the pairs, then each name (ASCII) and value.
void writePairs(protocol::OutPacket& request, const Pairs& pairs);

// A table of `seats` players: formattedName, password, maxNumberOfSlot.
Pairs seats(int seats);
// A table whose bets stop at `maxBet`: formattedName, maxBet, password.
Pairs maxBet(std::int32_t maxBet);
// A table with neither: formattedName, password.
Pairs plain();

// The create facts of a game whose quick create and panel send the same pairs; the panel
// proposes the highest level under chips / levelDivisor and hides the players toggle.
CreateTableFacts samePairs(Pairs pairs, std::int64_t levelDivisor);
// The create facts of a game whose tables carry the maximum bet (the quick create's as well as
// the panel's slider, kept as the table's max bet).
CreateTableFacts maxBetTables(std::int64_t levelDivisor);

} // namespace entry::table_rules
