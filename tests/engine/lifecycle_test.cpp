/*
 * Runs small node trees through a real engine and compares the calls their components recorded
 * with the expected order. Probe appends each lifecycle call to a string list owned by the test,
 * so one comparison shows both the order and the absence of calls. Awake, enable and disable are
 * expected at once from adding, activating or disabling, while start, update and the removal of
 * destroyed nodes wait for a hand-driven step. The later tests use components that publish
 * themselves in a static place, a plain pointer or a SingleLive. Those places outlive each test's
 * engine, so they depend on onDestroy to empty them.
 */
#include "engine/engine.h"
#include "engine/single_live.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

using namespace engine;

namespace {

// Records every lifecycle call into a shared log as "name:event".
class Probe : public Cloneable<Probe> {
public:
    // The log is borrowed and has to outlive the probe. A clone carries the same pointer and name,
    // so its calls land in the same list under the same prefix.
    Probe(QStringList* log, QString name) : m_log(log), m_name(std::move(name)) {}
    // No lifecycle call touches this; the clone test sets it to see that field values are carried
    // into a copy.
    QString label;

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update(double) override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { m_log->append(m_name + ":" + what); }
    QStringList* m_log;
    QString m_name;
};

// Every test gets a fresh log and engine. Members are destroyed in reverse order of declaration,
// so swapping these two would leave the probes writing to a dead list.
class LifecycleTest : public ::testing::Test {
protected:
    QStringList log; // outlives the engine, whose tear-down still writes to it
    Engine engine;
};

TEST_F(LifecycleTest, RunsInOrderFromAwakeToDestroy)
{
    Node* n = engine.root().createChild("n");
    n->addComponent<Probe>(&log, "a");
    engine.step(0.1);
    engine.step(0.1);
    // Deactivating logs the disable at once, so the destroy that follows finds the probe already
    // disabled and must not log a second one.
    n->setActive(false);
    n->destroy();
    // Two steps give one start and two updates. The destroy entry is still absent, because
    // destruction waits for the next step.
    EXPECT_EQ(log, QStringList({"a:awake", "a:enable", "a:start", "a:update", "a:update", "a:disable"}));
    engine.step(0.1);
    EXPECT_EQ(log.last(), "a:destroy");
    EXPECT_EQ(engine.root().childCount(), 0);
}

TEST_F(LifecycleTest, InactiveNodeWakesOnlyWhenActivated)
{
    Node* parent = engine.root().createChild("parent");
    parent->setActive(false);
    // The child's own flag is untouched; it is inactive only through its parent, and that is
    // enough to hold back even awake.
    Node* child = parent->createChild("child");
    child->addComponent<Probe>(&log, "c");
    engine.step(0.1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->setActive(true);
    // Awake and enable run inside setActive, before any step; start waits for the next frame and
    // comes right before the first update.
    EXPECT_EQ(log, QStringList({"c:awake", "c:enable"}));
    engine.step(0.1);
    EXPECT_EQ(log, QStringList({"c:awake", "c:enable", "c:start", "c:update"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotUpdate)
{
    Node* n = engine.root().createChild("n");
    auto* p = n->addComponent<Probe>(&log, "p");
    // Adding to an active node has already run awake and enable, so this logs a disable. No frame
    // has passed yet, so start has not run.
    p->setEnabled(false);
    engine.step(0.1);
    EXPECT_EQ(log, QStringList({"p:awake", "p:enable", "p:disable"}));
    p->setEnabled(true);
    engine.step(0.1);
    // Skips the three entries checked above. Awake is not repeated, and the start that was held
    // back comes now, ahead of the first update.
    EXPECT_EQ(log.mid(3), QStringList({"p:enable", "p:start", "p:update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndWeakHandlesExpire)
{
    Node* n = engine.root().createChild("n");
    auto* p = n->addComponent<Probe>(&log, "p");
    Weak<Node> weakNode(n);
    Weak<Probe> weakProbe(p);
    n->destroy();
    // Between destroy and the step the node is marked but still exists, so reading through n is
    // valid. After the step n and p dangle, which is why only the weak handles are asked from then
    // on.
    EXPECT_TRUE(weakNode);
    EXPECT_TRUE(n->isDestroying());
    engine.step(0.1);
    EXPECT_FALSE(weakNode);
    EXPECT_FALSE(weakProbe);
    EXPECT_EQ(weakProbe.get(), nullptr);
}

// Adds a Probe to its own node in its first update: a component added while a frame runs.
class Adder : public Cloneable<Adder> {
public:
    explicit Adder(QStringList* log) : m_log(log) {}

protected:
    void update(double) override
    {
        // Without this guard every frame would add one more probe, and the count of late updates
        // would no longer speak for a single component.
        if (!m_added)
            node()->addComponent<Probe>(m_log, "late");
        m_added = true;
    }

private:
    QStringList* m_log;
    bool m_added = false;
};

// The engine keeps its list of live components from frame to frame; a component that becomes
// live on a node already in the tree (no node added, moved or removed) still gets its start
// and its updates from the next frame on.
TEST_F(LifecycleTest, AComponentLiveOnANodeAlreadyThereIsUpdatedFromTheNextFrame)
{
    struct Case {
        const char* name;
        std::function<void(Node&, QStringList&)> before; // before the list is kept
        std::function<void(Node&, QStringList&)> change; // between two frames after that
    };
    // For the cases that need no preparation; an empty std::function would throw when called.
    const auto none = [](Node&, QStringList&) {};
    const Case cases[] = {
        {"added between frames", none, [](Node& n, QStringList& l) { n.addComponent<Probe>(&l, "late"); }},
        {"added during an update", none, [](Node& n, QStringList& l) { n.addComponent<Adder>(&l); }},
        {"enabled again", [](Node& n, QStringList& l) { n.addComponent<Probe>(&l, "late")->setEnabled(false); },
         [](Node& n, QStringList&) {
             // This also reaches the first probe, which is enabled already; it must still get
             // exactly one update a frame.
             for (const auto& component : n.components())
                 component->setEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine so that it is destroyed after it, as in the fixture.
        QStringList events;
        Engine own;
        Node* n = own.root().createChild("n");
        n->addComponent<Probe>(&events, "first");
        c.before(*n, events);
        // Two full frames, so that the list of live components is already in use when the change
        // comes.
        own.step(0.1);
        own.step(0.1);
        c.change(*n, events);
        // Drops what the earlier frames and the change itself logged, so the counts below cover
        // the three frames alone.
        events.clear();
        for (int i = 0; i < 3; ++i)
            own.step(0.1);
        // Two is the least that all cases reach: a probe added during the first of the three
        // frames is due its updates in the second and third. The first probe must have exactly
        // three, neither losing nor doubling any.
        EXPECT_GE(events.count("late:update"), 2) << events.join(u',').toStdString();
        EXPECT_EQ(events.count("first:update"), 3);
    }
}

TEST_F(LifecycleTest, CloneCopiesChildrenAndComponentsWithFreshLifecycle)
{
    Node* tmpl = engine.root().createChild("tmpl");
    // The template is inactive before the probe is added, so nothing wakes and any log entry later
    // on must come from the copy.
    tmpl->setActive(false);
    tmpl->setPosition(10, 20);
    tmpl->addComponent<Probe>(&log, "t")->label = "copied";
    tmpl->createChild("label")->createChild("deep");

    // The clone is held by an owning pointer outside the tree. It takes over the inactive flag
    // too, so it stays silent until it is placed and activated.
    auto copy = tmpl->clone();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->position(), QPointF(10, 20));
    ASSERT_NE(copy->find(u"label/deep"), nullptr);
    ASSERT_NE(copy->getComponent<Probe>(), nullptr);
    EXPECT_EQ(copy->getComponent<Probe>()->label, "copied");
    EXPECT_TRUE(log.isEmpty());

    // Ownership moves into the tree here and copy must not be used afterwards; the returned raw
    // pointer takes its place.
    Node* placed = engine.root().addChild(std::move(copy));
    placed->setActive(true);
    EXPECT_EQ(log, QStringList({"t:awake", "t:enable"}));
    EXPECT_NE(placed->getComponent<Probe>(), tmpl->getComponent<Probe>());
}

TEST_F(LifecycleTest, FindsChildrenByNameAndPath)
{
    Node* a = engine.root().createChild("a");
    Node* b = a->createChild("b");
    Node* c = b->createChild("c");
    // Paths start below the root, whose own name appears neither here nor in what path() returns.
    EXPECT_EQ(engine.find(u"a/b/c"), c);
    EXPECT_EQ(a->find(u"b/c"), c);
    EXPECT_EQ(engine.find(u"a/x"), nullptr);
    EXPECT_EQ(c->path(), "a/b/c");
    b->createChild("d");
    // New children go to the end, so the order is c, d; moving d to the front turns it into d, c.
    EXPECT_EQ(b->child(1)->siblingIndex(), 1);
    b->child(1)->setAsFirstSibling();
    EXPECT_EQ(b->child(0)->name(), "d");
}

TEST_F(LifecycleTest, ReparentKeepsWorldPositionWithoutLifecycleNoise)
{
    Node* a = engine.root().createChild("a");
    a->setPosition(100, 0);
    Node* b = engine.root().createChild("b");
    b->setPosition(-200, 50);
    Node* item = a->createChild("item");
    item->setPosition(10, 10);
    item->addComponent<Probe>(&log, "i");
    const QPointF world = item->worldPosition();
    // Drops the awake and enable from adding the probe, so the reparenting has to leave the log
    // empty.
    log.clear();
    // Measured from the root the item stands at (110, 10). Under b at (-200, 50) its local
    // position has to become (310, -40) to stay there, hence the tolerance for recomputed
    // coordinates.
    item->setParent(b);
    EXPECT_EQ(item->parent(), b);
    EXPECT_NEAR(item->worldPosition().x(), world.x(), 1e-9);
    EXPECT_NEAR(item->worldPosition().y(), world.y(), 1e-9);
    EXPECT_TRUE(log.isEmpty());
    // b is now the item's parent, so this would make b its own ancestor; the call must leave the
    // tree as it was.
    b->setParent(item); // a cycle is refused
    EXPECT_EQ(b->parent(), &engine.root());
}

// Controllers reachable through a static instance must not leave it dangling.
class SingleController : public Component {
public:
    static SingleController* instance;

protected:
    void awake() override { instance = this; }
    void onDestroy() override
    {
        // Awake overwrites the pointer unconditionally, so a newer controller may hold it by now.
        // An older one that ends later must not clear that.
        if (instance == this)
            instance = nullptr;
    }
};
SingleController* SingleController::instance = nullptr;

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndClearsSingleInstances)
{
    // The function is kept and run when the scene loads, not at registration, so scene-a does not
    // exist yet.
    engine.scenes().registerScene("A", [](Node& root) { root.createChild("scene-a")->addComponent<SingleController>(); });
    engine.scenes().registerScene("B", [](Node& root) { root.createChild("scene-b"); });
    Node* shell = engine.root().createChild("shell");
    shell->setKeepOnLoad(true);

    // The return value tells whether the name is known, not that the scene is built; an
    // unregistered name gives false.
    ASSERT_TRUE(engine.scenes().load("A"));
    EXPECT_EQ(engine.find(u"scene-a"), nullptr); // loads wait for the end of the frame
    engine.step(0.1);
    ASSERT_NE(engine.find(u"scene-a"), nullptr);
    EXPECT_NE(SingleController::instance, nullptr);

    engine.scenes().load("B");
    engine.step(0.1);
    EXPECT_EQ(engine.scenes().activeScene(), "B");
    EXPECT_EQ(engine.find(u"scene-a"), nullptr);
    EXPECT_NE(engine.find(u"scene-b"), nullptr);
    // Compares the pointer, so a shell rebuilt under the same name would not pass.
    EXPECT_EQ(engine.find(u"shell"), shell);
    EXPECT_EQ(SingleController::instance, nullptr);
    EXPECT_FALSE(engine.scenes().load("nope"));
}

} // namespace

namespace {
// A screen controller that claims the one live place when it wakes.
class Screen : public Component {
public:
    // A function-local static is built on first use and shared by all screens. It lives until the
    // program ends, so it has to be emptied by release and not by an engine going away.
    static SingleLive<Screen, Newcomer::DestroysItsNode>& live()
    {
        static SingleLive<Screen, Newcomer::DestroysItsNode> place;
        return place;
    }

protected:
    // The answer is ignored because the rule itself deals with a latecomer by destroying its node.
    void awake() override { live().claim(this); }
    void onDestroy() override { live().release(this); }
};
} // namespace

TEST_F(LifecycleTest, SingleLiveKeepsTheFirstAndDestroysALaterOne)
{
    Node* first = engine.root().createChild("First");
    auto* screen = first->addComponent<Screen>();
    Node* second = engine.root().createChild("Second");
    second->addComponent<Screen>();
    EXPECT_EQ(Screen::live().get(), screen);
    // The rule acted inside addComponent, through awake, but the node leaves the tree only at the
    // step.
    EXPECT_TRUE(second->isDestroying());
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.root().findChild(u"Second"), nullptr);

    // Once the first is gone the place is free for the next.
    first->destroy();
    engine.step(1.0 / 60);
    EXPECT_EQ(Screen::live().get(), nullptr);
    auto* third = engine.root().createChild("Third")->addComponent<Screen>();
    EXPECT_EQ(Screen::live().get(), third);
}

namespace {

// A component that claims its kind's place, under one rule, when it wakes.
template <Newcomer Rule>
class Claimer : public Component {
public:
    // Each rule makes its own class from the template and so has its own place; the four rules
    // cannot disturb each other through it.
    static SingleLive<Claimer, Rule>& live()
    {
        static SingleLive<Claimer, Rule> place;
        return place;
    }
    // Keeps the answer of claim, which awake cannot return, for the test to read after
    // addComponent.
    bool claimed = false;

protected:
    void awake() override { claimed = live().claim(this); }
    void onDestroy() override { live().release(this); }
};

// What each rule leaves after a second one wakes beside a live first.
struct RuleCase {
    const char* name;
    bool secondHolds;      // the place names the second afterwards
    bool secondNodeGoes;   // the second's node is being destroyed
    bool secondItselfGoes; // the second's component is being destroyed
};

// Takes one rule through its whole life: a second beside a first, the holder leaving, and a
// replacement in the same frame. It ends with the place empty.
template <Newcomer Rule>
void checkRule(Engine& engine, const RuleCase& c)
{
    SCOPED_TRACE(c.name);
    using C = Claimer<Rule>;
    Node* firstNode = engine.root().createChild("First");
    auto* first = firstNode->addComponent<C>();
    ASSERT_TRUE(first->claimed);
    EXPECT_EQ(C::live().get(), first);

    Node* secondNode = engine.root().createChild("Second");
    auto* second = secondNode->addComponent<C>();
    // The second is read before the step, since two of the rules end it there and the raw pointer
    // would dangle.
    EXPECT_EQ(second->claimed, c.secondHolds);
    EXPECT_EQ(C::live().get(), c.secondHolds ? second : first);
    EXPECT_EQ(secondNode->isDestroying(), c.secondNodeGoes);
    EXPECT_EQ(second->isDestroying(), c.secondItselfGoes);
    Weak<C> secondAlive(second);
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.root().findChild(u"Second") != nullptr, !c.secondNodeGoes);
    // With "removes itself" the node is still found but the component is gone; with "destroys its
    // node" both are gone.
    EXPECT_EQ(bool(secondAlive), !c.secondNodeGoes && !c.secondItselfGoes);

    // Only the holder empties the place when it goes.
    C* holder = C::live().get();
    // The live one that is not the holder: the second when it lives unregistered, the first when
    // the second took the place. Where the second is gone this is null and there is nothing to
    // check.
    C* other = holder == first ? secondAlive.get() : first;
    if (other) {
        EXPECT_FALSE(C::live().release(other));
        EXPECT_EQ(C::live().get(), holder);
    }
    holder->node()->destroy();
    engine.step(1.0 / 60);
    EXPECT_EQ(C::live().get(), nullptr);

    // One being destroyed counts as gone: a scene built again in the same frame finds room.
    auto* third = engine.root().createChild("Third")->addComponent<C>();
    EXPECT_EQ(C::live().get(), third);
    // No step follows, so the third still exists when the fourth wakes. If it still counted as
    // holder, "destroys its node" would mark the fourth's node for destruction.
    third->node()->destroy();
    auto* fourth = engine.root().createChild("Fourth")->addComponent<C>();
    EXPECT_TRUE(fourth->claimed);
    EXPECT_FALSE(fourth->node()->isDestroying());
    EXPECT_EQ(C::live().get(), fourth);
    fourth->node()->destroy();
    // Still set when the second lived unregistered; where it was the holder it already went with
    // its node above.
    if (C* left = secondAlive.get())
        left->node()->destroy();
    engine.step(1.0 / 60);
    EXPECT_EQ(C::live().get(), nullptr);
}

} // namespace

TEST_F(LifecycleTest, SingleLiveAppliesItsRuleToASecondOne)
{
    // name, second holds, second's node goes, second's component goes
    checkRule<Newcomer::DestroysItsNode>(engine, {"destroys its node", false, true, false});
    checkRule<Newcomer::RemovesItself>(engine, {"removes itself", false, false, true});
    checkRule<Newcomer::LivesUnregistered>(engine, {"lives unregistered", false, false, false});
    checkRule<Newcomer::TakesThePlace>(engine, {"takes the place", true, false, false});
}

TEST_F(LifecycleTest, SingleLiveClaimedTwiceBySelfKeepsIt)
{
    using C = Claimer<Newcomer::DestroysItsNode>;
    auto* only = engine.root().createChild("Only")->addComponent<C>();
    // Awake has claimed already. Claiming again must return true without applying the rule, which
    // would destroy the holder's own node.
    EXPECT_TRUE(C::live().claim(only));
    EXPECT_FALSE(only->node()->isDestroying());
    EXPECT_TRUE(C::live().release(only));
    // The place is empty now, so a repeated release reports false. The same happens when onDestroy
    // calls it later.
    EXPECT_FALSE(C::live().release(only));
    EXPECT_EQ(C::live().get(), nullptr);
}
