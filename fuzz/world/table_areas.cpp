#include "fuzz/world/table_areas.h"

#include <array>

namespace fuzzworld {

std::span<const TableArea> tableAreas()
{
    // A table game joins with one line here once its table is built (the catalog test finds a
    // built table without one): its scene, its controller, its full state and its pushes.
    static const std::array areas{
        tlmnArea(), tlmnBoardArea(), phomArea(), maubinhArea(), xidachArea(), xitoArea(), pokerArea(), chanArea(), xocdiaArea(), xiangqiArea(),
    };
    return areas;
}

} // namespace fuzzworld
