#include "fuzz/world/reader_areas.h"

#include <array>

namespace fuzzworld {

std::span<const ReaderArea> readerAreas()
{
    static const std::array areas{
        shellArea(),
        lobbyArea(),
        tableListArea(),
        chessRoomArea(),
        taiXiuArea(),
        // The table games are areas of their own, one open at a time: table_areas.h.
    };
    return areas;
}

} // namespace fuzzworld
