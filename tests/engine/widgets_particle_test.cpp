/*
 * Checks a particle burst over its life: nothing before it starts, falling while it lasts, nothing
 * left at the end. Time moves only through engine.step, so each check follows from the summed
 * steps and the lifetimes of 0.5 to 1.0 s set in make(). Results are read from the particle list
 * and from rendered images.
 */
#include "engine/engine.h"
#include "engine/renderer.h"
#include "engine/widgets/particle_burst.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

int litPixels(const QImage& image)
{
    int lit = 0;
    // Looks at every second pixel both ways, about a quarter of the image, which is enough to tell
    // something from nothing.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            lit += image.pixel(x, y) != qRgb(0, 0, 0);
    return lit;
}

class ParticleTest : public ::testing::Test {
protected:
    ParticleBurst* make(std::uint32_t seed)
    {
        Node* n = engine.root().createChild("burst");
        auto* p = n->addComponent<ParticleBurst>();
        p->setSeed(seed);
        // Taken by reference so that the writes reach the component's own settings.
        auto& s = p->settings();
        s.count = 40;
        s.lifetimeMin = 0.5;
        s.lifetimeMax = 1.0;
        return p;
    }
    Engine engine;
};

TEST_F(ParticleTest, BurstFliesFallsAndDiesOut)
{
    auto* p = make(7);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(litPixels(renderImage(engine, {427, 240})), 0);
    p->burst();
    EXPECT_EQ(p->aliveCount(), 40);
    engine.step(0.1);
    EXPECT_GT(litPixels(renderImage(engine, {427, 240})), 0);

    // The two sums are comparable because no particle dies between them: they are taken at 0.1 s
    // and 0.2 s, and the shortest life is 0.5 s.
    double vy = 0;
    for (const auto& q : p->particles())
        vy += q.velocity.y();
    engine.step(0.1);
    double vyLater = 0;
    for (const auto& q : p->particles())
        vyLater += q.velocity.y();
    EXPECT_LT(vyLater, vy); // gravity pulls every particle down

    for (int i = 0; i < 6; ++i) // 0.8 s in
        engine.step(0.1);
    EXPECT_GT(p->aliveCount(), 0); // some live up to a full second
    EXPECT_LT(p->aliveCount(), 40);
    engine.step(0.1);
    engine.step(0.1);
    EXPECT_EQ(p->aliveCount(), 0);
    EXPECT_EQ(litPixels(renderImage(engine, {427, 240})), 0);
}

TEST_F(ParticleTest, SameSeedSameBurst)
{
    auto* a = make(42);
    auto* b = make(42);
    auto* c = make(43);
    a->burst();
    b->burst();
    c->burst();
    engine.step(0.2);
    ASSERT_EQ(a->aliveCount(), b->aliveCount());
    bool differsFromOtherSeed = false;
    // At 0.2 s nothing has died, so the index is valid for the third burst too.
    for (int i = 0; i < a->aliveCount(); ++i) {
        EXPECT_EQ(a->particles()[size_t(i)].position, b->particles()[size_t(i)].position);
        differsFromOtherSeed |= a->particles()[size_t(i)].position != c->particles()[size_t(i)].position;
    }
    EXPECT_TRUE(differsFromOtherSeed);
}

TEST_F(ParticleTest, OversizedBurstIsCappedAndNodeCanGoWhenDone)
{
    auto* p = make(1);
    p->burst(1'000'000);
    EXPECT_EQ(p->aliveCount(), ParticleBurst::kMaxParticles);
    p->setDestroyWhenDone(true);
    Weak<Node> node(p->node());
    // Twelve steps make 1.2 s, past the longest life of 1.0 s. The component goes with its node,
    // so only the weak handle may be used afterwards.
    for (int i = 0; i < 12; ++i)
        engine.step(0.1);
    EXPECT_FALSE(node);
}

} // namespace
