// Timed match sequences, and the beautiful-hand panel's edges, rules and commands.
#include "core/protocol/in_packet.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "games/table/match_scope.h"
#include "games/table/match_sequence.h"
#include "games/table/vua_bai_dep.h"
#include "tests/support/wire_fields.h"

#include <gtest/gtest.h>

namespace games::table::test {
namespace {

namespace wire = testsupport::wire;

// Components are added to a node by type, so this empty one exists to give MatchScope a live owner
// on the screen node.
struct Owner : engine::Component {};

struct World {
    World()
    {
        screen = engine.root().createChild(QStringLiteral("Table"));
        owner = screen->addComponent<Owner>();
    }
    // Time goes forward in ticks of 0.05 s, so steps laid at different times fall due in different
    // ticks and run in time order. The loop adds up doubles and may take one tick more than
    // expected, which is why the tests stop well between two steps, as at 1.2 or 0.7.
    void step(double seconds)
    {
        for (double t = 0; t < seconds; t += 0.05)
            engine.step(0.05);
    }
    engine::Engine engine;
    engine::Node* screen = nullptr;
    Owner* owner = nullptr;
};

TEST(MatchSequence, StepsRunAtTheirTimesAndAnyCancelStopsTheRest)
{
    World w;
    MatchScope scope(w.owner);
    MatchSequence sequence(scope);
    std::vector<int> ran;
    // wait() moves the point where the next then() lands, while at() counts from the start of the
    // run. So 0 is due at once, 1 after one second and 2 at 0.5 s, although 2 is laid after 1.
    // Counted from the last wait, 2 would be due at 1.5 s and missing from the check at 1.2 s.
    const auto lay = [&] {
        sequence.restart();
        sequence.then([&] { ran.push_back(0); });
        sequence.wait(1);
        sequence.then([&] { ran.push_back(1); });
        sequence.at(0.5, [&] { ran.push_back(2); });
        sequence.wait(1);
        sequence.then([&] { ran.push_back(3); });
    };
    lay();
    // The step with no wait before it is pending too: then() does not call it in place, it runs
    // with the engine's next ticks.
    EXPECT_EQ(sequence.pending(), 4);
    w.step(1.2);
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(sequence.running());
    sequence.cancel();
    w.step(2);
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 1}));
    EXPECT_FALSE(sequence.running());
    // A new run drops the old one's steps.
    ran.clear();
    lay();
    // 0.7 s lies between the steps at 0.5 s and 1 s. The first run has given 0 and 2 by then, and
    // the restart inside lay() drops its 1 and 3, so each of those shows up once, from the second
    // run.
    w.step(0.7);
    lay();
    w.step(3);
    EXPECT_EQ(ran, (std::vector<int>{0, 2, 0, 2, 1, 3}));
    // The scope's end of the match drops them too.
    ran.clear();
    lay();
    // No tick has passed since lay(), so even the step due at once must be dropped. The sequence's
    // own cancel() then meets delays that the scope has already taken away and has to cope with
    // that.
    scope.cancelAll();
    sequence.cancel();
    w.step(3);
    EXPECT_TRUE(ran.empty());
}

TEST(VuaBaiDep, ThePanelSettlesAtTheNearerSideEdgeWithinTheScreen)
{
    const QSizeF screen(1706, 960);
    const double w = 100;
    // x up to and including 828 goes to the left edge and 829 already to the right. The panel's
    // centre rests half its width inside the screen, at 50 or at 1706 - 50 = 1656, and y is held
    // between 50 and 960 - 50 = 910.
    const double middle = (1706 - 50) / 2.0; // 828
    struct Case {
        QPointF at;
        QPointF settled;
    };
    const Case cases[] = {
        {{middle, 400}, {50, 400}},
        {{middle + 1, 400}, {1656, 400}},
        {{300, 2000}, {50, 910}},  // above the top
        {{300, 910}, {50, 910}},
        {{1500, -40}, {1656, 50}}, // below the bottom
        {{1500, 50}, {1656, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VuaBaiDepController::settle(c.at, w, screen), c.settled) << c.at.x() << " " << c.at.y();
}

TEST(VuaBaiDep, TheRulesAreJoinedAndACommandWithoutACodeIsNotSent)
{
    struct Case {
        QByteArray body;
        QString text;
    };
    // The body is a count followed by that many strings, joined with nothing between them: the
    // space in the result comes from the first string. A count of zero or below reads no string
    // and gives an empty text.
    const Case cases[] = {
        {wire::int32(0), QString()},
        {wire::int32(2) + wire::str(QStringLiteral("Mậu binh ")) + wire::str(QStringLiteral("rồng")),
         QStringLiteral("Mậu binh rồng")},
        {wire::int32(-4), QString()},
    };
    for (const Case& c : cases) {
        protocol::InPacket reply(wire::int16(1) + c.body);
        EXPECT_EQ(VuaBaiDepController::readRules(reply), c.text);
    }
    // The count promises three strings and one follows, so the reader has to throw instead of
    // returning the part it got.
    protocol::InPacket cut(wire::int16(1) + wire::int32(3) + wire::str(QStringLiteral("a")));
    EXPECT_ANY_THROW(VuaBaiDepController::readRules(cut));
    // The client's command table holds neither of the panel's commands.
    EXPECT_FALSE(VuaBaiDepController::sendable(QString::fromLatin1(VuaBaiDepController::kRulesCommand)));
    EXPECT_FALSE(VuaBaiDepController::sendable(QStringLiteral("MAUBINH.BAIDEP")));
    EXPECT_TRUE(VuaBaiDepController::sendable(QStringLiteral("SUBMIT")));

    World w;
    engine::Node* rules = w.screen->createChild(QStringLiteral("Rules"));
    // Hidden first, so that the later check proves that showRulesText() opened the node.
    rules->setActive(false);
    auto* panel = w.screen->createChild(QStringLiteral("Panel"))->addComponent<VuaBaiDepController>(rules, nullptr);
    EXPECT_EQ(VuaBaiDepController::instance(), panel);
    // Both requests are refused because their commands are not sendable, and canSent() stays false
    // after them.
    EXPECT_FALSE(panel->showRule());
    EXPECT_FALSE(panel->showBaiDep(QStringLiteral("MAUBINH.BAIDEP")));
    EXPECT_FALSE(panel->canSent());
    panel->showRulesText(QStringLiteral("luật"));
    EXPECT_TRUE(rules->activeSelf());
    panel->closeRule();
    EXPECT_FALSE(rules->activeSelf());
}

} // namespace
} // namespace games::table::test
