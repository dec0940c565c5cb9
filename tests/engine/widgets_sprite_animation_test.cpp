/*
 * Checks which sprite an animation shows on its image as time passes, looping and playing once.
 * The rate is 10 frames a second and most steps last 0.1 s, so one step moves one frame and the
 * expected lists can be read step by step.
 */
#include "engine/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite_animation.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    SpriteAnimation* make(bool loop)
    {
        Node* n = engine.root().createChild("fx");
        image = n->addComponent<Image>();
        auto* anim = n->addComponent<SpriteAnimation>(QStringList{"f0", "f1", "f2"}, 10, loop);
        anim->addOnComplete([this] { ++completions; });
        return anim;
    }
    // Returns one name more than the steps taken, because the sprite shown before the first step
    // is included.
    QStringList shownOver(int frames)
    {
        QStringList seen{image->sprite()};
        for (int i = 0; i < frames; ++i) {
            engine.step(0.1);
            seen << image->sprite();
        }
        return seen;
    }

    Engine engine;
    Image* image = nullptr;
    int completions = 0;
};

TEST_F(SpriteAnimationTest, LoopsAtItsRate)
{
    auto* anim = make(true);
    EXPECT_EQ(shownOver(7), QStringList({"f0", "f1", "f2", "f0", "f1", "f2", "f0", "f1"}));
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(SpriteAnimationTest, OnceHoldsTheLastFrameThenCompletes)
{
    auto* anim = make(false);
    // The last frame appears after the second step and gets its full 0.1 s, so the animation
    // completes on the third step; the later ones must not report it again.
    EXPECT_EQ(shownOver(5), QStringList({"f0", "f1", "f2", "f2", "f2", "f2"}));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(completions, 1);

    anim->play();
    EXPECT_EQ(image->sprite(), "f0");
    shownOver(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(SpriteAnimationTest, StopFreezesAndLongStepsWrap)
{
    auto* anim = make(true);
    engine.step(0.1);
    anim->stop();
    EXPECT_EQ(shownOver(3), QStringList({"f1", "f1", "f1", "f1"}));
    anim->play();
    // 300.2 s at 10 frames a second is 3002 frames; play() starts again from f0, and 3002 mod 3 is
    // 2, which gives f2.
    engine.step(0.1 * 3000 + 0.2); // a long stall lands on the frame it would have reached
    EXPECT_EQ(image->sprite(), "f2");
    anim->setFramesPerSecond(std::numeric_limits<double>::quiet_NaN());
    // At the old rate two more steps would have reached f1, so f2 shows that the frame is held.
    EXPECT_EQ(shownOver(2).last(), "f2");
}

} // namespace
