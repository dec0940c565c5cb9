#pragma once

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

} // namespace entry::table_rules
