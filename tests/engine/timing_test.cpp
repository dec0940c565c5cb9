/*
 * Steps an Engine by fixed amounts of time and checks what tweens, delayed calls, component
 * updates and frame callbacks have done by then. No real clock is involved, so a test reaches a
 * moment by choosing the number and length of its steps. The tween tests cover easing, delay,
 * loops, and killing by target or by id, also from inside a running step. The later tests record
 * calls in a log and compare their order when nodes, components or callbacks change in the middle
 * of a frame.
 */
#include "engine/engine.h"
#include "engine/tween.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TimingTest : public ::testing::Test {
protected:
    // Must stay declared before `node`, whose initialiser already uses the engine; members are
    // initialised in order of declaration.
    Engine engine;
    Node* node = engine.root().createChild("n");

    void stepTimes(int n, double dt)
    {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
};

// A time past 1 s is allowed and checks that the value rests at its end, as in the InBack row at
// 1.5 s.
struct EaseCase {
    Ease ease;
    double at; // seconds into a 1 s tween from 0 to 100
    double expected;
};

// GoogleTest builds a new fixture for each row, so every row starts with its own engine and an
// unmoved node.
class EaseTable : public TimingTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTable, ValueAtSteppedTime)
{
    const EaseCase c = GetParam();
    tween::move(node, QPointF(100, 0), 1.0).ease(c.ease);
    // The added half rounds to the nearest count; plain truncation would lose a step whenever the
    // division lands just under a whole number. For 0.25 s this gives 5 steps.
    const int steps = int(c.at / 0.05 + 0.5);
    stepTimes(steps, 0.05);
    EXPECT_NEAR(node->position().x(), c.expected, 0.01) << "at " << c.at;
}

// Expected values are the ease formulas worked out by hand at the given progress.
INSTANTIATE_TEST_SUITE_P(Eases, EaseTable,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25, 25}, EaseCase{Ease::Linear, 1.0, 100},
                                           EaseCase{Ease::OutQuad, 0.5, 75}, EaseCase{Ease::InQuad, 0.5, 25},
                                           EaseCase{Ease::InOutQuad, 0.25, 12.5}, EaseCase{Ease::InOutQuad, 0.75, 87.5},
                                           // back: 1 + c3 (t-1)^3 + c1 (t-1)^2 with c1 = 1.70158, c3 = c1 + 1
                                           EaseCase{Ease::OutBack, 0.5, 108.7698}, EaseCase{Ease::InBack, 0.5, -8.7698},
                                           EaseCase{Ease::OutBounce, 0.5, 76.5625}, EaseCase{Ease::OutCubic, 0.5, 87.5},
                                           EaseCase{Ease::OutBack, 1.0, 100}, EaseCase{Ease::InBack, 1.5, 100}));

TEST_F(TimingTest, CompletionRunsExactlyOnceAndAfterDelay)
{
    int done = 0;
    // No ease is chosen here, so the 1.75 expected half way also pins out-quad as the default.
    tween::scale(node, 2.0, 0.5).delay(0.25).onComplete([&] { ++done; });
    stepTimes(5, 0.05); // 0.25 s: still in its delay
    EXPECT_DOUBLE_EQ(node->scale().x(), 1.0);
    stepTimes(5, 0.05); // 0.5 s: half way
    EXPECT_NEAR(node->scale().x(), 1.75, 1e-9); // out-quad at 0.5
    // Reaches 1.0 s, past the end at 0.25 + 0.5 = 0.75 s.
    stepTimes(10, 0.05);
    EXPECT_DOUBLE_EQ(node->scale().x(), 2.0);
    EXPECT_EQ(done, 1);
    stepTimes(4, 0.05);
    EXPECT_EQ(done, 1);
}

TEST_F(TimingTest, KillStopsAllTweensOfTargetOptionallyCompleting)
{
    int done = 0;
    tween::move(node, QPointF(50, 0), 1).onComplete([&] { ++done; });
    tween::fade(node, 0, 1).onComplete([&] { ++done; });
    Node* other = engine.root().createChild("o");
    tween::move(other, QPointF(10, 0), 1);
    engine.step(0.5);
    // Counts both the move and the fade. Without the completing flag their callbacks stay silent
    // and the node keeps the position it had reached.
    EXPECT_EQ(tween::kill(node), 2);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween::isTweening(node));
    EXPECT_TRUE(tween::isTweening(other));
    const double x = node->position().x();
    engine.step(0.5);
    EXPECT_EQ(node->position().x(), x);

    tween::move(other, QPointF(10, 10), 1).id("slide").onComplete([&] { ++done; });
    // Completing happens inside the call: the node is at the end value and the callback has run
    // before any further step.
    EXPECT_EQ(tween::killById("slide", true), 1);
    EXPECT_EQ(other->position(), QPointF(10, 10));
    EXPECT_EQ(done, 1);
}

TEST_F(TimingTest, TweenOfDestroyedTargetEndsSilently)
{
    int calls = 0;
    // Both callbacks raise one counter, so a single zero rules out either of them.
    tween::move(node, QPointF(100, 0), 1).onComplete([&] { ++calls; }).onUpdate([&] { ++calls; });
    node->destroy();
    // 1.5 s, longer than the tween, so its completion would have been due as well.
    stepTimes(30, 0.05);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine.tweens().count(), 0);
}

TEST_F(TimingTest, YoyoLoopsComeBack)
{
    // Two passes of 0.5 s each: 0 to 100, then back to 0. A loop that started over would end at
    // 100 instead.
    tween::move(node, QPointF(100, 0), 0.5).ease(Ease::Linear).loops(2, LoopType::Yoyo);
    stepTimes(5, 0.05);
    EXPECT_NEAR(node->position().x(), 50, 1e-6);
    stepTimes(10, 0.05); // 0.75 s: half way back
    EXPECT_NEAR(node->position().x(), 50, 1e-6);
    stepTimes(10, 0.05);
    EXPECT_NEAR(node->position().x(), 0, 1e-6);
}

TEST_F(TimingTest, ValueTweenAndDelayedCallEndWithOwner)
{
    double seen = -1;
    int delayed = 0;
    tween::value(node, 0, 10, 1, [&](double v) { seen = v; }).ease(Ease::Linear);
    engine.delay(node, 0.5, [&] { ++delayed; });
    // With no owner this call is tied to no node. Adding 10 rather than 1 lets one counter tell
    // which of the two calls has run.
    engine.delay(nullptr, 0.25, [&] { delayed += 10; });
    engine.step(0.25);
    EXPECT_NEAR(seen, 2.5, 1e-9);
    EXPECT_EQ(delayed, 10);
    node->destroy();
    engine.step(0.25); // destroyed at the end of this frame
    stepTimes(10, 0.1);
    // The value still moved from 2.5 to 5 in the step its owner went, then stopped; the steps
    // after it would have taken it to 10.
    EXPECT_NEAR(seen, 5, 1e-9);
    EXPECT_EQ(delayed, 11); // the 0.5 s call was due in the same frame as the destroy
}

// Where the kill is called from: between two steps, or in the middle of a step from the update of
// a tween that does not match, or from one that is itself being killed.
enum class Killer { Caller, OtherTweensUpdate, OwnUpdate };

struct KillCase {
    const char* name;
    int tweens; // all with the id "flood", all on `node`
    bool byTarget;
    bool complete;
    Killer killer;
};

class KillTable : public TimingTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTable, KillsEveryMatchOnceAndSparesTheRest)
{
    const KillCase& c = GetParam();
    Node* other = engine.root().createChild("o");
    // Stays at -1 until the kill has returned, so a kill that never ran cannot pass the count
    // check below.
    int killed = -1;
    auto killNow = [&] {
        if (killed < 0)
            killed = c.byTarget ? tween::kill(node, c.complete) : tween::killById("flood", c.complete);
    };
    if (c.killer == Killer::OtherTweensUpdate) // older, so it updates first
        tween::value(other, 0, 1, 10, [](double) {}).onUpdate([&] {
            if (engine.clock().frameCount() == 2)
                killNow();
        });

    // Sized before the tweens are made, since each callback writes to its own index through a
    // reference to the vector.
    std::vector<double> values(c.tweens, -1);
    std::vector<int> completions(c.tweens, 0);
    std::vector<Tween> flood;
    for (int i = 0; i < c.tweens; ++i) {
        flood.push_back(tween::value(node, 0, 1, 1, [&values, i](double v) { values[i] = v; })
                            .ease(Ease::Linear)
                            .id("flood")
                            .onComplete([&completions, i] { ++completions[i]; }));
    }
    if (c.killer == Killer::OwnUpdate)
        flood[0].onUpdate([&] {
            if (engine.clock().frameCount() == 2)
                killNow();
        });
    // By target, a tween of another target under the same id survives; by id, one of the same
    // target under another id.
    Tween bystander = c.byTarget ? tween::value(other, 0, 1, 10, [](double) {}).id("flood")
                                 : tween::value(node, 0, 1, 10, [](double) {}).id("keep");

    // Two steps bring the tweens to 0.5 s, half of their length, so none has finished by itself
    // when the kill comes.
    stepTimes(2, 0.25);
    if (c.killer == Killer::Caller)
        killNow();
    EXPECT_EQ(killed, c.tweens);
    const std::vector<double> before = values;
    // 2 s more, enough for a surviving flood tween to reach its end, while the bystander has run
    // just 2.5 of its 10 s.
    stepTimes(8, 0.25);
    for (int i = 0; i < c.tweens; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(flood[i].isActive());
        // Completing sets the end value at once. Otherwise the value stays where its last update
        // left it: 0.5 if the test kills after the second step, 0.25 if an older tween kills in
        // frame 2 before the flood has updated.
        if (c.complete)
            EXPECT_DOUBLE_EQ(values[i], 1.0);
        else
            EXPECT_LT(values[i], 1.0);
        EXPECT_EQ(values[i], before[i]); // nothing moves after the kill
        EXPECT_EQ(completions[i], c.complete ? 1 : 0);
    }
    EXPECT_TRUE(bystander.isActive());
    EXPECT_EQ(tween::killById("flood"), c.byTarget ? 1 : 0); // the bystander, or nothing left
    // By id, the bystander is the one tween left on `node`. By target, it belongs to `other`, so
    // nothing on `node` remains.
    EXPECT_EQ(tween::kill(node), c.byTarget ? 0 : 1);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// within the table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kills, KillTable,
    ::testing::Values(KillCase{"OneById", 1, false, false, Killer::Caller},
                      KillCase{"ManySameIdCompleting", 50, false, true, Killer::Caller},
                      KillCase{"ByTargetCompleting", 3, true, true, Killer::Caller},
                      KillCase{"ByIdFromAnotherUpdate", 5, false, false, Killer::OtherTweensUpdate},
                      KillCase{"ByIdFromAnotherUpdateCompleting", 5, false, true, Killer::OtherTweensUpdate},
                      KillCase{"ByIdFromOwnUpdateCompleting", 5, false, true, Killer::OwnUpdate},
                      KillCase{"ByTargetFromOwnUpdate", 4, true, false, Killer::OwnUpdate},
                      KillCase{"ByTargetFromAnotherUpdateCompleting", 4, true, true, Killer::OtherTweensUpdate}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(TimingTest, KillByIdCompletesOldestFirstAndSparesTweensStartedByCompletions)
{
    std::vector<int> order;
    std::vector<Tween> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(tween::value(node, 0, 1, 1, [](double) {}).onComplete([&order, i] { order.push_back(i); }));
    // Makes the order in which ids were given the reverse of the order of creation, so the
    // expected result shows that creation decides.
    for (int i = 2; i >= 0; --i) // ids set newest first
        made[i].id("x");
    Tween restarted;
    // Replaces the callback set in the loop; if both ran, 0 would appear twice in the order.
    made[0].onComplete([&] {
        order.push_back(0);
        restarted = tween::value(node, 0, 1, 1, [](double) {}).id("x");
        made[1].kill(); // ends a later match before the kill reaches it
    });
    // Tweens 0 and 2 are counted. Tween 1 was ended by the callback without completing, so it is
    // neither counted nor listed, and the new "x" tween is left alone although it was started
    // during the kill.
    EXPECT_EQ(tween::killById("x", true), 2);
    EXPECT_EQ(order, (std::vector<int>{0, 2}));
    EXPECT_TRUE(restarted.isActive());
    engine.step(0.1);
    EXPECT_EQ(tween::killById("x"), 1);
    EXPECT_FALSE(restarted.isActive());
    EXPECT_EQ(tween::killById("x"), 0);
}

TEST_F(TimingTest, KillByIdFollowsATweenWhoseIdChanged)
{
    Tween t = tween::value(node, 0, 1, 1, [](double) {}).id("a");
    // A tween has one id at a time: the new one replaces the old, so killing by "a" finds nothing.
    t.id("b");
    EXPECT_EQ(tween::killById("a"), 0);
    t.id("a");
    engine.step(0.1); // a step between changes: the index is tidied meanwhile
    t.id("");
    t.id("a");
    EXPECT_EQ(tween::killById("b"), 0);
    EXPECT_EQ(tween::killById("a"), 1); // once, though it was under "a" three times
    EXPECT_FALSE(t.isActive());
    engine.step(0.1);
    EXPECT_EQ(engine.tweens().count(), 0);
    Tween again = tween::value(node, 0, 1, 1, [](double) {}).id("a");
    // The same id works for a new tween, and isTweening turns false as soon as the kill returns,
    // without a step.
    EXPECT_TRUE(tween::isTweening(node));
    EXPECT_EQ(tween::killById("a"), 1);
    EXPECT_FALSE(tween::isTweening(node));
}

// A banner that replaces its tween under one id many times in a frame: each kill ends just the
// live one, the last survives and runs to its end.
TEST_F(TimingTest, AnIdReplacedManyTimesInAFrameKillsOnlyTheLiveTween)
{
    int completed = 0;
    Tween last;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(tween::killById("banner"), i == 0 ? 0 : 1) << i;
        // All the tweens share one counter, so a final count of 1 shows that the 999 killed ones
        // never completed.
        last = tween::value(node, 0, 1, 0.2, [](double) {}).id("banner").onComplete([&] { ++completed; });
    }
    // No step has run yet, so killed tweens leave the count at once.
    EXPECT_EQ(engine.tweens().count(), 1);
    stepTimes(20, 0.05);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(last.isActive());
    EXPECT_EQ(tween::killById("banner"), 0);
}

// Writes "u:<name>" on update and "l:<name>" on late update; `hook` runs inside update.
class Recorder : public Component {
public:
    // The log is held by reference and shared by the recorders of a test, so it shows the order of
    // calls across nodes. It must exist for as long as they are updated.
    Recorder(QString name, std::vector<QString>& log) : m_name(std::move(name)), m_log(log) {}
    void update(double) override
    {
        m_log.push_back("u:" + m_name);
        // The hook is emptied before it is called, so it runs once, in the first update after it
        // was set.
        if (hook)
            std::exchange(hook, nullptr)();
    }
    void lateUpdate(double) override { m_log.push_back("l:" + m_name); }
    std::function<void()> hook;

private:
    QString m_name;
    std::vector<QString>& m_log;
};

// `before` may be empty and is then skipped; `during` is called unchecked and must be set. `frame`
// lists the calls of the second frame alone.
struct FrameChangeCase {
    const char* name;
    std::function<void(Node& a, Node& b, Recorder& recB, std::vector<QString>& log)> before; // after frame 1
    std::function<void(Node& a, Node& b, Recorder& recB, std::vector<QString>& log)> during; // in A's update
    std::vector<QString> frame;
};

class FrameChangeTable : public TimingTest, public ::testing::WithParamInterface<FrameChangeCase> {};

TEST_P(FrameChangeTable, LateUpdateSeesChangesMadeDuringTheFrame)
{
    const FrameChangeCase& c = GetParam();
    std::vector<QString> log;
    // Created before `b` and so updated first, which lets its hook change `b` while the update of
    // `b` is still to come.
    Node* a = node->createChild("a");
    Node* b = node->createChild("b");
    auto* recA = a->addComponent<Recorder>("a", log);
    auto* recB = b->addComponent<Recorder>("b", log);
    engine.step(0.1); // both started
    if (c.before)
        c.before(*a, *b, *recB, log);
    // Set after the first step, so that the change falls in the second frame; clearing the log
    // then drops what the first frame wrote.
    recA->hook = [&] { c.during(*a, *b, *recB, log); };
    log.clear();
    engine.step(0.1);
    EXPECT_EQ(log, c.frame);
}

// Stands in where nothing should change, since calling an empty std::function throws.
const auto noChange = [](Node&, Node&, Recorder&, std::vector<QString>&) {};

// Disabling or deactivating B during A's update takes away both of B's calls. Reactivating gives a
// late update without an update, because B was inactive when the frame began. Reordering leaves
// the updates as they were but turns the late updates round.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameChangeTable,
    ::testing::Values(
        FrameChangeCase{"Nothing", nullptr, noChange, {"u:a", "u:b", "l:a", "l:b"}},
        FrameChangeCase{"Disabled",
                        nullptr,
                        [](Node&, Node&, Recorder& rb, std::vector<QString>&) { rb.setEnabled(false); },
                        {"u:a", "l:a"}},
        FrameChangeCase{"Deactivated",
                        nullptr,
                        [](Node&, Node& b, Recorder&, std::vector<QString>&) { b.setActive(false); },
                        {"u:a", "l:a"}},
        // Marked for destruction: this frame's update list already holds it, late update not.
        FrameChangeCase{"Destroyed", nullptr, [](Node&, Node& b, Recorder&, std::vector<QString>&) { b.destroy(); },
                        {"u:a", "u:b", "l:a"}},
        FrameChangeCase{"Reactivated", [](Node&, Node& b, Recorder&, std::vector<QString>&) { b.setActive(false); },
                        [](Node&, Node& b, Recorder&, std::vector<QString>&) { b.setActive(true); },
                        {"u:a", "l:a", "l:b"}},
        FrameChangeCase{"Reordered",
                        nullptr,
                        [](Node& a, Node&, Recorder&, std::vector<QString>&) { a.setAsLastSibling(); },
                        {"u:a", "u:b", "l:b", "l:a"}},
        FrameChangeCase{"AddedStartsNextFrame",
                        nullptr,
                        [](Node& a, Node&, Recorder&, std::vector<QString>& log) {
                            // Writes to the same log, so a call on the new component in this frame
                            // would show up as an extra entry.
                            a.createChild("c")->addComponent<Recorder>("c", log);
                        },
                        {"u:a", "u:b", "l:a", "l:b"}}),
    [](const ::testing::TestParamInfo<FrameChangeCase>& info) { return std::string(info.param.name); });

TEST_F(TimingTest, FrameCallbacksAddedDuringAFrameRunFromTheNext)
{
    std::vector<QString> log;
    Node* owner = engine.root().createChild("owner");
    engine.addFrameCallback(nullptr, [&](double) {
        log.push_back("first");
        // The size is 1 just in the very first call, so the callbacks are added once and not again
        // in later frames.
        if (log.size() == 1)
            for (int i = 0; i < 20; ++i) // enough to move a growing list
                engine.addFrameCallback(i == 0 ? owner : nullptr, [&log, i](double) {
                    if (i == 0)
                        log.push_back("added");
                });
    });
    engine.step(0.1);
    EXPECT_EQ(log, (std::vector<QString>{"first"}));
    engine.step(0.1);
    EXPECT_EQ(log, (std::vector<QString>{"first", "first", "added"}));
    owner->destroy();
    engine.step(0.1); // still called in the frame its owner is destroyed at
    engine.step(0.1);
    // The fourth step adds a single "first": the callback went with its owner, while the one
    // without an owner goes on.
    EXPECT_EQ(log, (std::vector<QString>{"first", "first", "added", "first", "added", "first"}));
}

} // namespace
