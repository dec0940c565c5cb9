#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace protocol {
class InPacket;
}

namespace lobby {

// One game of a "MINIGAME.GET_POT_ALL" reply, as the top slide ranks it.
struct PotRecord {
    QString gameCode;
    int levelCount = 0;
    std::array<std::int32_t, 4> betLevels{100, 500, 1000, 10000};
    // A game without a pair at a level keeps these, so it shows 2 or 3 at 1000 and 10000.
    std::array<std::int32_t, 4> potByLevel{0, 1, 2, 3};
};

// Reads the reply's records, keeping of each only the pot at `level` (position 0..3).
// Throws on a short frame, like every read.
std::vector<PotRecord> readPotRecords(protocol::InPacket& reply, int level);
// Falling order of the pot at `level` (0..3).
void sortPotRecords(std::vector<PotRecord>& records, int level);

} // namespace lobby
