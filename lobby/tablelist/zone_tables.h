#pragma once

#include "lobby/tablelist/table_entry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace lobby::tablelist {

// The replies that describe tables, read for the join: a zone's table rows and one table's
// data. A count the reply cannot carry is logged and yields nothing, and the join stops.

// The rows of a "LIST_ZONE_TABLE" reply that a player can sit at: not skipped, of `level`,
// with fewer players than `capacity`, and of a level in `amounts` (the received bet levels),
// whose amount each row takes.
std::optional<std::vector<TableEntry>> readFreeTables(protocol::InPacket& reply, int level, int capacity,
                                                      const std::vector<std::int32_t>& amounts);
// The table's "maxBet" attribute from a "GET_TABLE_DATA" reply; 0 without one or when it is
// not a number of zero or more.
std::optional<std::int32_t> readTableMaxBet(protocol::InPacket& reply);

} // namespace lobby::tablelist
