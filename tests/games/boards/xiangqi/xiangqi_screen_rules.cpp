#include "tests/games/boards/xiangqi/xiangqi_screen_rules.h"

#include "tests/games/boards/common/chess_table_wire.h"

namespace games::boards::test {

testsupport::LayoutRules xiangqiScreenRules()
{
    testsupport::LayoutRules r = boardTableRules();
    r.backdrops << QStringLiteral("*/ReviewDim");
    r.overlays << QStringLiteral("*/ReviewStart") << QStringLiteral("*/ReviewEnd");
    return r;
}

} // namespace games::boards::test
