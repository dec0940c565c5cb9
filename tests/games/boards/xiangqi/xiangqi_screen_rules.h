#pragma once

// What the xiangqi table's screens allow to overlap, for the layout check: the board's markers
// and marks over and under its pieces, the glow ringing its piece, the table's popups and the
// review's.
#include "tests/support/layout_check.h"

#include <string>

namespace games::boards::test {

testsupport::LayoutRules xiangqiScreenRules();

#define EXPECT_TABLE_CLEAN(world, name)                                                                              \
    do {                                                                                                             \
        EXPECT_LAYOUT_CLEAN((world).engine(), xiangqiScreenRules(), (name));                                         \
        EXPECT_EQ(testsupport::textsOutOfTheirParents((world).engine(), xiangqiScreenRules()).join(u' ').toStdString(), \
                  std::string())                                                                                     \
            << (name);                                                                                               \
    } while (false)

} // namespace games::boards::test
