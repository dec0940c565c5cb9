// The Tiến lên table's screen states through the layout check: nothing a player reads covers
// another part, nothing runs off the screen.
#include "tests/games/cards/tlmn/tlmn_table_world.h"

#include "games/cards/tlmn/tlmn_controler.h"
#include "tests/support/layout_check.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::cards::tlmn::test {
namespace {

namespace wire = testsupport::wire;

TEST(TlmnLayout, BeforeTheStart)
{
    TlmnWorld world;
    ASSERT_NE(world.open(TlmnWorld::fullState(2, false, kFour, -1, 0, 0, 0, {})), nullptr);
    world.pushFields("SET_TURN", wire::byte(-2) + wire::int16(10) + wire::int16(0));
    world.step(0.6);
    EXPECT_LAYOUT_CLEAN(world.engine(), testsupport::tableRules(), "tlmn_before_start");
}

} // namespace
} // namespace games::cards::tlmn::test
