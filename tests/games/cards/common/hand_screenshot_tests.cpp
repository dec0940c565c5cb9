// A dealt hand of thirteen cards with two raised, as the player sees it at 1706 x 960. With
// PORTAL_SCREENSHOT_DIR set the picture is kept there.
#include "tests/games/cards/common/hand_world.h"

#include "engine/widgets/image.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/common/card_node.h"
#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

namespace games::cards::test {
namespace {

TEST(HandScreen, ADealtHandWithTwoRaisedCards)
{
    registerCardPainters();
    HandWorld w;
    engine::Node* felt = w.engine.root().createChild(QStringLiteral("Felt"));
    felt->stretchToParent();
    felt->addComponent<engine::Image>()->setColor(QColor(20, 90, 50));
    felt->setAsFirstSibling();
    w.hand->deal({51, 13, 2, 40, 9, 36, 24, 0, 17, 30, 45, 12, 26}, QPointF(700, 550));
    w.step(3);
    ASSERT_TRUE(w.hand->idle());
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(3)));
    ASSERT_TRUE(w.engine.input().clickNode(w.hand->nodeAt(8)));
    w.step();
    ASSERT_EQ(w.hand->raisedCards(), std::vector<int>({40, 17}));

    // A face-down hand of another seat, fanned a little.
    std::vector<engine::Node*> backs;
    for (int i = 0; i < 3; ++i) {
        backs.push_back(w.registry.make(&w.engine.root(), 52 + i, CardSide::Face)); // bad ids: backs
        backs.back()->setPosition(-60 + 30.0 * i, 250);
    }
    const QImage shot = testsupport::screenshot(w.engine, "cards_hand_two_raised.png");
    // Above the row's top edge only the raised cards show: card ink there, felt elsewhere.
    auto above = [&](int index) {
        const QRect r = testsupport::onScreen(w.hand->nodeAt(index));
        const int rowTop = r.top() + (index == 3 || index == 8 ? int(kRaisedHeight) : 0);
        return QRect(r.left() + 40, rowTop - 50, 30, 40);
    };
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const QRect band = above(i);
        const QColor pixel = shot.pixelColor(band.center());
        const bool felt = pixel.green() > pixel.red() + 40;
        EXPECT_EQ(!felt, i == 3 || i == 8);
    }
    for (engine::Node* back : backs)
        EXPECT_EQ(cardPicture(back), backPicture());
    const QRect last = testsupport::onScreen(backs.back());
    EXPECT_GT(testsupport::inkPixels(shot, last.adjusted(10, 10, -10, -10)), 500);
    // Every card shows its rank in its corner: ink on the white face.
    for (int i = 0; i < 13; ++i) {
        const QRect r = testsupport::onScreen(w.hand->nodeAt(i));
        EXPECT_GT(testsupport::inkPixels(shot, QRect(r.left() + 3, r.top() + 3, 30, 40)), 20) << i;
    }
}

} // namespace
} // namespace games::cards::test
