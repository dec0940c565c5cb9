/*
 * Runs short text scripts against an Engine with a small panel of buttons, a text field and a
 * hidden node, and checks what they do to it. ScriptRunner::parse turns the text into lines or
 * refuses it, setScript hands the lines to a runner component on a node of its own, and each
 * engine.step(0.05) moves it on until it reports a Result through setFinished. The fixture's run()
 * bundles that path. The tests about waiting build the runner by hand, so that they can count
 * steps or change the scene between them.
 */
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/script_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace engine;

namespace {

// Follows the drag the pointer makes on its node.
class DragProbe : public Component, public DragHandler, public EndDragHandler {
public:
    int frames = 0;
    QPointF last;
    bool ended = false;
    void onDrag(const PointerEvent& e) override
    {
        ++frames;
        last = e.position;
    }
    void onEndDrag(const PointerEvent& e) override
    {
        // Replaces the position of the last move, so after a drag this is the place of the drop.
        last = e.position;
        ended = true;
    }
};

// Moves its node a step each frame for `frames` frames, as a card flying in.
class Flight : public Component {
public:
    int frames = 10;

protected:
    // Moves by frames and ignores the time passed: ten frames of 20 take a node from x = -400 to
    // -200.
    void update(double) override
    {
        if (frames > 0) {
            --frames;
            node()->setPosition(node()->position() + QPointF(20, 0));
        }
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    Engine engine;
    int clicks = 0;
    InputField* field = nullptr;
    // Empty until a runner reports. run() steps only while it is empty, so a test that runs
    // several scripts has to reset it in between.
    std::optional<ScriptRunner::Result> result;
    std::vector<int> cardClicks;

    void SetUp() override
    {
        // The Layout objects are only builders that end with SetUp; the nodes they make stay in
        // the engine's tree, where the tests find them by path.
        Layout panel(&engine.root(), "Panel");
        panel.size(600, 400).rect(Qt::darkGray).inside([this](Layout& p) {
            p.add("Ok").pos(0, -100).size(200, 60).rect(Qt::green).component<Button>()->addOnClick([this] { ++clicks; });
            field = p.add("Name").pos(0, 50).size(300, 50).component<InputField>();
            p.add("Title").pos(0, 160).size(300, 40).text("Chọn bài", 24);
            p.add("Later").pos(200, -100).size(60, 60).rect(Qt::blue).active(false);
            p.add("Row").pos(0, -160).size(300, 60).inside([this](Layout& row) {
                // Three nodes share the name Card, at x = -100, 0 and 100; scripts tell them apart
                // as Card#1 to Card#3. Each click notes its own i, so cardClicks shows which cards
                // were pressed and in what order.
                for (int i = 1; i <= 3; ++i)
                    row.add("Card").pos(-100 + (i - 1) * 100, 0).size(80, 60).rect(Qt::white)
                        .component<Button>()->addOnClick([this, i] { cardClicks.push_back(i); });
            });
        });
    }

    // Parses and runs a script for at most 40 frames, 2 seconds of engine time, and stops as soon
    // as a result is in. A failed parse leaves only this helper and not the calling test, so
    // callers check that result is set before they use it.
    void run(const QString& text, int frames = 40)
    {
        QStringList lines;
        QString error;
        ASSERT_TRUE(ScriptRunner::parse(text, &lines, &error)) << error.toStdString();
        auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
        runner->setScript(lines);
        runner->setFinished([this](const ScriptRunner::Result& r) { result = r; });
        for (int i = 0; i < frames && !result; ++i)
            engine.step(0.05);
    }
};

TEST_F(ScriptRunnerTest, ClicksTypesWaitsAndSavesScreens)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath("shot.png");
    // The typed text is the rest of the line after the path, spaces included. The half-second wait
    // takes 10 of the 40 frames, and the last click must never run.
    run("# a comment\nclick Panel/Ok\ntype Panel/Name Lan Anh\nwait 0.5\nkey Backspace\nscreenshot " + shot + "\nquit\nclick Panel/Ok\n");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_EQ(clicks, 1); // nothing after quit
    EXPECT_EQ(field->text(), "Lan An"); // typed, then one Backspace
    // The picture covers the whole 1706 x 960 screen and not just the 600 x 400 panel.
    EXPECT_EQ(QImage(shot).size(), QSize(1706, 960));
}

TEST_F(ScriptRunnerTest, WaitHoldsTheNextActionOnTheFrameClock)
{
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait 1\nclick Panel/Ok", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    // 19 steps of 0.05 make 0.95 s, just short of the wait. The twentieth completes the second,
    // and one more leaves room for the click.
    for (int i = 0; i < 19; ++i)
        engine.step(0.05);
    EXPECT_EQ(clicks, 0);
    engine.step(0.05);
    engine.step(0.05);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, ErrorsNameTheLine)
{
    struct Case {
        const char* script;
        const char* fragment;
    };
    // Each fragment must appear in the error together with the script line itself. The same wait
    // stands twice to check two parts of one message, and Card#4 and Card#0 lie just outside the
    // three cards, which are numbered from 1.
    const Case cases[] = {
        {"click Panel/Missing", "no node at this path"},
        {"wait -1", "a wait needs a number of seconds or a node"},
        {"wait Panel/Later soon", "takes its time-out in seconds"},
        {"wait Panel/Later 0.5", "the node did not show in time"},
        {"wait Panel/Later 0.5", "(hidden)"},
        {"wait Panel/Missing 0.5", "(no node at this path)"},
        {"click Panel/Row/Card#4", "no node at this path"},
        {"click Panel/Row/Card#0", "no node at this path"},
        {"drag Panel/Ok Panel/Missing", "a drag needs two shown nodes"},
        {"key NoSuchKey", "unknown key"},
    };
    for (const Case& c : cases) {
        // Without this the result of the case before would keep run() from taking a single step.
        result.reset();
        run(c.script);
        ASSERT_TRUE(result) << c.script;
        EXPECT_FALSE(result->ok);
        EXPECT_TRUE(result->error.contains(c.fragment)) << result->error.toStdString();
        EXPECT_TRUE(result->error.contains(QString::fromUtf8(c.script))) << result->error.toStdString();
    }
    QStringList lines;
    QString error;
    // An unknown word is already refused by parse, with its line number, whereas the cases above
    // pass the parse and fail while running.
    EXPECT_FALSE(ScriptRunner::parse("jump Panel", &lines, &error));
    EXPECT_TRUE(error.contains("line 1"));
}

TEST_F(ScriptRunnerTest, WaitsForANodeToShow)
{
    Node* later = engine.find(u"Panel/Later");
    ASSERT_NE(later, nullptr);
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait Panel/Later\nclick Panel/Ok", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    // Five seconds of engine time: a wait without a time-out neither fails nor gives up, it holds.
    for (int i = 0; i < 100; ++i)
        engine.step(0.05);
    EXPECT_EQ(clicks, 0) << "held while the node is hidden";
    EXPECT_TRUE(runner->running());
    later->setActive(true);
    // Two steps must be enough for the wait to let go and for the click to be made.
    engine.step(0.05);
    engine.step(0.05);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, AWaitHoldsWhileSomethingLiesOverTheNode)
{
    // A loading panel over the whole screen, taking presses, drawn after the panel.
    Layout cover(&engine.root(), "Cover");
    cover.size(1706, 960).rect(Qt::black).component<Button>();
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait Panel/Ok\nclick Panel/Ok", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    // Two runners are at work in this test, so each reports into a variable of its own instead of
    // the fixture's result.
    std::optional<ScriptRunner::Result> done;
    runner->setFinished([&done](const ScriptRunner::Result& r) { done = r; });
    for (int i = 0; i < 40; ++i)
        engine.step(0.05);
    EXPECT_FALSE(done.has_value()) << "held while covered: " << (done ? done->error.toStdString() : "");
    EXPECT_TRUE(runner->running());
    // A wait that runs out says what lies over the node.
    QStringList shortWait;
    ASSERT_TRUE(ScriptRunner::parse("wait Panel/Ok 0.5", &shortWait, &error));
    // Runs next to the first runner, which is still held. Its half second is over after about 10
    // steps, so the limit of 20 below is not what ends it.
    auto* impatient = engine.root().createChild("Impatient")->addComponent<ScriptRunner>();
    impatient->setScript(shortWait);
    std::optional<ScriptRunner::Result> gaveUp;
    impatient->setFinished([&gaveUp](const ScriptRunner::Result& r) { gaveUp = r; });
    for (int i = 0; i < 20 && !gaveUp; ++i)
        engine.step(0.05);
    ASSERT_TRUE(gaveUp.has_value());
    EXPECT_FALSE(gaveUp->ok);
    EXPECT_TRUE(gaveUp->error.contains("(under Cover)")) << gaveUp->error.toStdString();
    // With the cover hidden, the first runner goes on from its wait and presses Ok, the one click
    // counted below.
    engine.find(u"Cover")->setActive(false);
    engine.step(0.05);
    engine.step(0.05);
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->ok) << done->error.toStdString();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, AWaitHoldsWhileTheNodeIsStillMoving)
{
    Layout card(&engine.root(), "Card");
    card.pos(-400, 300).size(110, 150).rect(Qt::white);
    auto* flight = card.component<Flight>();
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait Card\nclick Panel/Ok", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    // The check also runs after the step that made the last move, so the click may not come in the
    // frame in which the card arrives. The two steps after the loop give the wait a frame at rest.
    while (flight->frames > 0) {
        engine.step(0.05);
        EXPECT_EQ(clicks, 0) << "held while the card flies, " << flight->frames << " frames to go";
    }
    engine.step(0.05);
    engine.step(0.05);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, AWaitHoldsWhileTheButtonTakesNoPress)
{
    auto* ok = engine.find(u"Panel/Ok")->getComponent<Button>();
    // The script waits for Ok but then clicks a card, which takes presses throughout; only the
    // wait can hold that click back.
    ok->setInteractable(false);
    QStringList lines;
    QString error;
    ASSERT_TRUE(ScriptRunner::parse("wait Panel/Ok\nclick Panel/Row/Card#1", &lines, &error));
    auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
    runner->setScript(lines);
    for (int i = 0; i < 20; ++i)
        engine.step(0.05);
    EXPECT_TRUE(cardClicks.empty()) << "held while greyed";
    ok->setInteractable(true);
    engine.step(0.05);
    engine.step(0.05);
    EXPECT_EQ(cardClicks, std::vector<int>{1});
}

TEST_F(ScriptRunnerTest, ClicksTheKthChildOfAName)
{
    run("click Panel/Row/Card#2");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_EQ(cardClicks, (std::vector<int>{2}));
}

TEST_F(ScriptRunnerTest, DragsFromOneNodeToAnotherOverFrames)
{
    Node* card = engine.find(u"Panel/Row/Card");
    ASSERT_NE(card, nullptr);
    // A path without a number finds the first node of that name, so the probe sits on the card the
    // script calls Card#1.
    auto* drag = card->addComponent<DragProbe>();
    run("drag Panel/Row/Card#1 Panel/Ok");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    EXPECT_GE(drag->frames, ScriptRunner::kDragFrames) << "the move is spread over frames";
    const Node* ok = engine.find(u"Panel/Ok");
    // The drop has to land on the middle of the target in world coordinates, which are the ones
    // pointer events carry.
    EXPECT_EQ(drag->last, ok->localToWorld(ok->rect().center()));
    EXPECT_TRUE(drag->ended);
}

TEST_F(ScriptRunnerTest, WritesTheShownNodeTree)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("nodes.txt");
    // Stands outside the panel, so its path in the written tree is just its name.
    Layout(&engine.root(), "Face").pos(0, 300).size(110, 150).image("14");
    run("nodes " + file);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString tree = QString::fromUtf8(in.readAll());
    // Position and size are on the screen, from its top left corner. The panel's middle is at
    // 853,480 and Ok lies 100 below it at 853,580; taking off half of 200x60 gives 753,550.
    EXPECT_TRUE(tree.contains("Panel/Ok button 753,550 200x60\n")) << tree.toStdString();
    EXPECT_TRUE(tree.contains("Panel/Row/Card#2 button")) << tree.toStdString();
    EXPECT_TRUE(tree.contains("Panel/Title text \"Chọn bài\"")) << tree.toStdString();
    EXPECT_FALSE(tree.contains("Panel/Later")) << "hidden nodes are left out";
    EXPECT_TRUE(tree.contains("Face image [14] ")) << "a picture is named: " << tree.toStdString();
}

} // namespace
