/*
 * Turns a pot reply into one record per game, holding its value at a single level, and sorts such
 * records by that value, highest first.
 */
#include "lobby/slides/pot_records.h"

#include "core/protocol/in_packet.h"
#include "lobby/pots/reply.h"
#include "lobby/pots/table.h"

#include <algorithm>

namespace lobby {

std::vector<PotRecord> readPotRecords(protocol::InPacket& reply, int level)
{
    std::vector<PotRecord> records;
    // Leaves before the reply is read, so its read position does not move.
    if (level < 0 || level >= int(PotTable::kLevels.size()))
        return records;
    const std::int32_t wanted = PotTable::kLevels[size_t(level)];
    for (const PotGame& game : readPotGames(reply, "MINIGAME.GET_POT_ALL")) {
        PotRecord record;
        record.gameCode = game.code;
        record.levelCount = int(game.pots.size());
        // A game without the wanted level still gets a record, its value left at the default; if
        // the level comes twice, the later pair wins.
        for (const PotGame::Pot& pot : game.pots)
            if (pot.betLevel == wanted)
                record.potByLevel[size_t(level)] = pot.value;
        records.push_back(std::move(record));
    }
    return records;
}

void sortPotRecords(std::vector<PotRecord>& records, int level)
{
    if (level < 0 || level >= int(PotTable::kLevels.size()))
        return;
    const size_t at = size_t(level);
    // Stable, so games with equal pots keep the order they came in.
    std::stable_sort(records.begin(), records.end(),
                     [at](const PotRecord& a, const PotRecord& b) { return a.potByLevel[at] > b.potByLevel[at]; });
}

} // namespace lobby
