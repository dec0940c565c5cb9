// The round feed hands each message to every subscriber: one with no owner for as long as it
// stays, one with an owner until the owner is gone.
#include "engine/engine.h"
#include "engine/node.h"
#include "minigames/taixiu/taixiu_feed.h"

#include <gtest/gtest.h>

namespace minigames::taixiu::test {
namespace {

struct Listener : engine::Component {};

TEST(TaiXiuFeed, HandsEachMessageToItsSubscribersWhileTheyLast)
{
    engine::Engine engine;
    engine::Node* layer = engine.root().createChild(QStringLiteral("Layer"));
    TaiXiuFeed* feed = layer->addComponent<TaiXiuFeed>();
    ASSERT_EQ(TaiXiuFeed::instance(), feed);
    engine::Node* owner = engine.root().createChild(QStringLiteral("Owner"));
    auto* listener = owner->addComponent<Listener>();

    int free = 0;
    int owned = 0;
    const TaiXiuFeed::Token freeToken = feed->subscribe(nullptr, [&](const RoundMessage&) { ++free; });
    feed->subscribe(listener, [&](const RoundMessage&) { ++owned; });
    feed->deliver(Prepare{5});
    feed->deliver(SellGate{3});
    EXPECT_EQ(free, 2);
    EXPECT_EQ(owned, 2);

    owner->destroy();
    engine.flushDestroyed();
    feed->deliver(Prepare{5});
    EXPECT_EQ(free, 3);
    EXPECT_EQ(owned, 2) << "its owner is gone";
    EXPECT_EQ(feed->subscriberCount(), 1);

    feed->unsubscribe(freeToken);
    feed->deliver(Prepare{5});
    EXPECT_EQ(free, 3);
    EXPECT_EQ(feed->subscriberCount(), 0);
}

} // namespace
} // namespace minigames::taixiu::test
