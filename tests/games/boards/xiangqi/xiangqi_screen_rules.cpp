#include "tests/games/boards/xiangqi/xiangqi_screen_rules.h"

namespace games::boards::test {

testsupport::LayoutRules xiangqiScreenRules()
{
    testsupport::LayoutRules r = testsupport::screenRules() + testsupport::tableRules();
    // A capture's marker lies over the piece it takes; the last move's marks under the pieces.
    r.intended.push_back({QStringLiteral("*/Board/Hints/*"), QStringLiteral("*/Board/Pieces/*")});
    r.intended.push_back({QStringLiteral("*/Board/Marks/*"), QStringLiteral("*/Board/Pieces/*")});
    // The selected piece's glow rings its label.
    r.intended.push_back({QStringLiteral("*/Pieces/*/Glow"), QStringLiteral("*/Pieces/*/Label")});
    r.backdrops << QStringLiteral("*/ResultDim") << QStringLiteral("*/ReviewDim");
    r.overlays << QStringLiteral("*/ResultPopup") << QStringLiteral("*/LeavePopup") << QStringLiteral("*/InvitePopup")
               << QStringLiteral("*/ChessNotice") << QStringLiteral("*/InfoPopup") << QStringLiteral("*/AchievementPopup")
               << QStringLiteral("*/ReviewStart") << QStringLiteral("*/ReviewEnd");
    return r;
}

} // namespace games::boards::test
