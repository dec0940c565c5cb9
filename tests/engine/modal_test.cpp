// A modal layer takes every kind of input for itself: pointer presses, clicks by node, drags,
// the wheel, keys for a focused field and key listeners, and a script's clicks and typing.
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/layout.h"
#include "engine/modal.h"
#include "engine/script_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <optional>

using namespace engine;

namespace {

// Notes the drags and wheel turns it gets.
class MotionProbe : public Component, public BeginDragHandler, public DragHandler, public ScrollHandler {
public:
    // The log is borrowed from the test fixture.
    explicit MotionProbe(QStringList* log) : m_log(log) {}
    void onBeginDrag(const PointerEvent&) override { m_log->append(node()->name() + ":drag"); }
    // Silent on purpose of the counts: a drag makes one entry, at its beginning, however many
    // moves follow.
    void onDrag(const PointerEvent&) override {}
    void onScroll(const PointerEvent&, QPointF) override { m_log->append(node()->name() + ":scroll"); }

private:
    QStringList* m_log;
};

QPointF centreOf(const Node* n)
{
    // Goes through the rect's centre and not the node's position, so it also holds for a rect that
    // is not centred on its node. The result is in world coordinates, which the input calls take.
    return n->localToWorld(n->rect().center());
}

// A screen with a button, a text field and a list, and a small dialog with its own button that
// covers none of them (nothing else stands between them and the pointer).
class ModalTest : public ::testing::Test {
public:
    // The fixture's members are public because the cases below are free functions that act on a
    // ModalTest from outside.
    void SetUp() override
    {
        Layout root(&engine.root());
        screenButton = button(root, "ScreenButton", -500, -300);
        Layout fieldNode = root.add("Field");
        fieldNode.pos(500, -300).size(300, 60).rect(Qt::gray);
        field = fieldNode.component<InputField>();
        Layout list = root.add("List");
        list.pos(-500, 200).size(300, 200).rect(Qt::darkGray);
        list.component<MotionProbe>(&log);
        Layout dialogLayout = root.add("Dialog");
        // Starts inactive, so each test first has the bare screen and decides itself when the
        // dialog comes up.
        dialogLayout.size(500, 300).rect(Qt::blue).active(false);
        dialog = dialogLayout;
        dialogButton = button(dialogLayout, "DialogButton", 0, -80);
        // Added while the dialog is inactive, so it takes no input until the dialog is activated.
        modal = dialog->addComponent<Modal>();
    }

    Node* button(Layout& parent, const QString& name, double x, double y)
    {
        Layout b = parent.add(name);
        b.pos(x, y).size(200, 70).rect(Qt::green);
        // The name is captured by value, since the reference parameter is gone by the time a click
        // comes.
        b.component<Button>()->addOnClick([this, name] { log.append(name + ":click"); });
        return b;
    }

    // Parses the text, gives it to a runner on a new node and steps until the runner reports. An
    // empty result means that it did not finish within the frames allowed, which is different from
    // a result that is not ok.
    std::optional<ScriptRunner::Result> runScript(const QString& text)
    {
        QStringList lines;
        QString error;
        // Not an ASSERT, since those return without a value and this function has one to return.
        EXPECT_TRUE(ScriptRunner::parse(text, &lines, &error)) << error.toStdString();
        auto* runner = engine.root().createChild("Runner")->addComponent<ScriptRunner>();
        runner->setScript(lines);
        std::optional<ScriptRunner::Result> result;
        runner->setFinished([&result](const ScriptRunner::Result& r) { result = r; });
        // At most ten frames of 0.05, half a second of engine time; the loop ends as soon as a
        // result is there.
        for (int i = 0; i < 10 && !result; ++i)
            engine.step(0.05);
        return result;
    }

    // Declared before the log and so destroyed after it, the reverse of a log that must hear the
    // tear-down. Components used here may write to the log on input, but not from onDisable or
    // onDestroy.
    Engine engine;
    QStringList log;
    // The tree owns these nodes and components; the pointers are filled in SetUp.
    Node* screenButton = nullptr;
    InputField* field = nullptr;
    Node* dialog = nullptr;
    Node* dialogButton = nullptr;
    Modal* modal = nullptr;
};

// One way of giving input and the whole log it must leave on the bare screen. The act runs three
// times on the same fixture, so it has to give the same entries on each run.
struct BlockedCase {
    const char* name;
    std::function<void(ModalTest&)> act;
    QStringList heardWithoutDialog;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BlockedCase; it then prints the name in place of raw bytes.
void PrintTo(const BlockedCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModalBlocks : public ModalTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(ModalBlocks, NothingBeneathTheDialogHearsIt)
{
    const BlockedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    c.act(*this);
    // The act has to work on the bare screen first; otherwise an empty log under the dialog would
    // prove nothing.
    EXPECT_EQ(log, c.heardWithoutDialog) << "without the dialog";
    log.clear();
    dialog->setActive(true);
    c.act(*this);
    EXPECT_EQ(log, QStringList()) << "under the dialog";
    // The log is empty at this point if the dialog held, so it needs no clearing before the third
    // run.
    dialog->setActive(false);
    c.act(*this);
    EXPECT_EQ(log, c.heardWithoutDialog) << "once the dialog is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Input, ModalBlocks,
    ::testing::Values(
        BlockedCase{"a pointer click",
                    [](ModalTest& t) { t.engine.input().click(centreOf(t.screenButton)); },
                    {"ScreenButton:click"}},
        BlockedCase{"a click by node",
                    [](ModalTest& t) {
                        // The returned flag counts as well: on the bare screen a false here
                        // empties the log, and the comparison fails even if the button was
                        // clicked.
                        if (!t.engine.input().clickNode(t.screenButton))
                            t.log.clear();
                    },
                    {"ScreenButton:click"}},
        BlockedCase{"a drag",
                    [](ModalTest& t) {
                        Node* list = t.engine.find(u"List");
                        // The list is 200 high, so 80 from its centre still ends inside it.
                        t.engine.input().drag(centreOf(list), centreOf(list) + QPointF(0, 80));
                    },
                    {"List:drag"}},
        BlockedCase{"the wheel",
                    [](ModalTest& t) { t.engine.input().scroll(centreOf(t.engine.find(u"List")), {0, 120}); },
                    {"List:scroll"}},
        BlockedCase{"a key listener of the screen",
                    [](ModalTest& t) {
                        // Each listener stops the rest: one note a key however many are added.
                        t.engine.input().addKeyListener(t.screenButton, [&t](const KeyEvent&) {
                            t.log.append("ScreenButton:key");
                            return true;
                        });
                        t.engine.input().key(KeyEvent{Qt::Key_Escape, {}, 0});
                    },
                    {"ScreenButton:key"}},
        BlockedCase{"a key listener of nobody",
                    [](ModalTest& t) {
                        // With no owner the listener belongs to no layer, so it cannot count as
                        // being inside the dialog and has to stay silent too.
                        t.engine.input().addKeyListener(nullptr, [&t](const KeyEvent&) {
                            t.log.append("anyone:key");
                            return true;
                        });
                        t.engine.input().key(KeyEvent{Qt::Key_Escape, {}, 0});
                    },
                    {"anyone:key"}}),
    [](const ::testing::TestParamInfo<BlockedCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ModalTest, TheDialogsOwnButtonWorksAndBesideItNothingIsHit)
{
    dialog->setActive(true);
    EXPECT_TRUE(engine.input().clickNode(dialogButton));
    // Nothing covers the screen button at this point, so a null hit comes from the modal layer and
    // not from something in the way.
    EXPECT_EQ(engine.input().hitTest(centreOf(screenButton)), nullptr);
    EXPECT_EQ(log, QStringList({"DialogButton:click"}));
}

TEST_F(ModalTest, ABackdropComesAndGoesWithItsLayerAndCatchesNothing)
{
    Layout backdrop(&engine.root(), "Backdrop");
    backdrop.stretch().rect(QColor(0, 0, 0, 150)).active(false);
    Layout other(&engine.root(), "Other");
    other.size(300, 200).active(false);
    Node* otherButton = button(other, "OtherButton", 0, 0);
    // The modal is handed the backdrop while both are inactive; activating its own node then has
    // to bring the backdrop up, and deactivating it has to take it down.
    other.component<Modal>(backdrop.node());
    other.active(true);
    EXPECT_TRUE(backdrop.node()->activeSelf());
    engine.input().click(centreOf(screenButton)); // on the backdrop
    EXPECT_TRUE(engine.input().clickNode(otherButton));
    other.active(false);
    EXPECT_FALSE(backdrop.node()->activeSelf());
    EXPECT_EQ(log, QStringList({"OtherButton:click"}));
}

TEST_F(ModalTest, AFocusedFieldBeneathGetsNoKeys)
{
    // The click gives the field the focus that the keys below depend on.
    ASSERT_TRUE(engine.input().clickNode(field->node()));
    engine.input().key(KeyEvent{0, QStringLiteral("a"), 0});
    dialog->setActive(true);
    engine.input().key(KeyEvent{0, QStringLiteral("b"), 0});
    EXPECT_FALSE(engine.input().clickNode(field->node()));
    dialog->setActive(false);
    engine.input().key(KeyEvent{0, QStringLiteral("c"), 0});
    // The b typed under the dialog is dropped, not held back for later. The c arrives without
    // another click, so the focus outlasts the dialog.
    EXPECT_EQ(field->text(), QStringLiteral("ac"));
}

TEST_F(ModalTest, AListenerInsideTheDialogHearsKeys)
{
    dialog->setActive(true);
    // Owned by the modal component, which sits on the dialog's node; that places the listener
    // within the layer that takes the input.
    engine.input().addKeyListener(modal, [this](const KeyEvent&) {
        log.append("Dialog:key");
        return true;
    });
    engine.input().key(KeyEvent{Qt::Key_Escape, {}, 0});
    EXPECT_EQ(log, QStringList({"Dialog:key"}));
}

TEST_F(ModalTest, APressBegunBeforeTheDialogCameUpMakesNoClick)
{
    const QPointF at = centreOf(screenButton);
    engine.input().pointerDown(-1, at);
    dialog->setActive(true);
    // Same pointer and same place as the press, which would complete a click if the dialog had not
    // come up in between.
    engine.input().pointerUp(-1, at);
    EXPECT_EQ(log, QStringList());
}

TEST_F(ModalTest, TheLayerDrawnLastTakesTheInput)
{
    // A second dialog drawn above the first: the first one's button is beneath it now.
    Layout second(&engine.root(), "Second");
    second.pos(0, 300).size(400, 200).rect(Qt::red);
    Node* secondButton = button(second, "SecondButton", 0, 0);
    second.component<Modal>();
    // The first dialog is activated last and yet loses: the order among siblings decides, not the
    // order of activation.
    dialog->setActive(true);
    EXPECT_FALSE(engine.input().clickNode(dialogButton));
    EXPECT_TRUE(engine.input().clickNode(secondButton));
    // Brought above the second, the first takes the input again.
    dialog->setAsLastSibling();
    EXPECT_TRUE(engine.input().clickNode(dialogButton));
    EXPECT_FALSE(engine.input().clickNode(secondButton));
    EXPECT_EQ(log, QStringList({"SecondButton:click", "DialogButton:click"}));
}

TEST_F(ModalTest, AScriptCannotClickOrTypeBeneathTheDialog)
{
    dialog->setActive(true);
    std::optional<ScriptRunner::Result> clicked = runScript("click ScreenButton\n");
    // A result has to exist, so the script ended with a failure and did not merely run out of
    // frames.
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(clicked->ok);
    std::optional<ScriptRunner::Result> typed = runScript("type Field abc\n");
    ASSERT_TRUE(typed);
    EXPECT_FALSE(typed->ok);
    // The path starts below the root, as with find; the button is inside the dialog, so this
    // script has to succeed.
    std::optional<ScriptRunner::Result> inside = runScript("click Dialog/DialogButton\n");
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->ok) << inside->error.toStdString();
    EXPECT_EQ(log, QStringList({"DialogButton:click"}));
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(ModalTest, ADestroyedLayerLetsInputThrough)
{
    dialog->setActive(true);
    dialog->destroy();
    // Destruction is deferred, so the layer is gone only after a step. No setActive(false) comes
    // first: destroying alone has to give the input back.
    engine.step(0.01);
    EXPECT_EQ(engine.input().modalRoot(), nullptr);
    EXPECT_TRUE(engine.input().clickNode(screenButton));
}

} // namespace
