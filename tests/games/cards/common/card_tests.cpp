#include "games/cards/common/card.h"

#include <gtest/gtest.h>

namespace games::cards {
namespace {

TEST(Cards, Placeholder) { EXPECT_EQ(suitOf(51), Hearts); }

} // namespace
} // namespace games::cards
