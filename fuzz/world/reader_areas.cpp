#include "fuzz/world/reader_areas.h"

#include <array>

namespace fuzzworld {

std::span<const ReaderArea> readerAreas()
{
    static const std::array areas{
        shellArea(),
        lobbyArea(),
        tableListArea(),
        xidachArea(),
        phomArea(),
        // A table game joins with one line here once it is built: an area whose build makes
        // its table scene (the controller registers its lasting handlers as it starts), whose
        // requesters make the table send its requests, and whose pushes give a sample of
        // each frame the server pushes to the table.
    };
    return areas;
}

} // namespace fuzzworld
