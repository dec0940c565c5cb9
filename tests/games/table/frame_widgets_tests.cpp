// The frame's widgets out of a scene's: a scene without an empty-seat picture gets the shell's
// stand-in avatar, one with a picture keeps it.
#include "entry/avatar_art.h"
#include "games/table/frame_widgets.h"

#include <gtest/gtest.h>

namespace games::table::test {
namespace {

TEST(FrameWidgets, AnEmptySeatWithoutAPictureShowsTheStandInAvatar)
{
    const struct {
        const char* name;
        QString picture;
        QString shown;
    } cases[] = {
        {"no picture", QString(), entry::AvatarArt::fallbackSprite()},
        {"the scene's picture", QStringLiteral("table_add_player"), QStringLiteral("table_add_player")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableController::Widgets w = frameWidgets(std::vector<SeatView>(3), c.picture, nullptr, nullptr);
        EXPECT_EQ(w.emptyAvatar, c.shown);
        EXPECT_FALSE(w.emptyAvatar.isEmpty());
        EXPECT_EQ(w.seats.size(), 3u);
    }
}

} // namespace
} // namespace games::table::test
