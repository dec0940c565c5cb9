/*
 * A typewriter is stepped frame by frame here, and the label text it leaves after each frame is
 * compared with the final text. The fixture puts a seeded random source into the shared platform
 * services and restores the defaults afterwards, so runs repeat and later tests are not affected.
 * Setting the final text comes first, then steps reveal it until typing turns itself off. Skip,
 * reset, the test panel, the shared instance and the tab label that follows a toggle are checked
 * as well.
 */
#include "core/ui/tab_label_look.h"
#include "core/ui/typewriter.h"
#include "core/ui/typewriter_controls.h"
#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "platform/doubles/seeded_random.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The typer and label pointers refer to components on a node in the engine's tree, so they are
// good only while that node lives. The rate of 0.1 s matches the 0.1 s frames of run, which gives
// about one character a frame.
class TypewriterTest : public ::testing::Test {
protected:
    Engine engine;
    ui::TypeOutScript* typer = nullptr;
    Text* label = nullptr;

    void SetUp() override
    {
        platform::services().setRandom(std::make_unique<platform::SeededRandom>(3));
        Layout l(&engine.root(), "Typer");
        l.size(600, 40).text("", 20);
        label = l.node()->getComponent<Text>();
        typer = l.component<ui::TypeOutScript>();
        typer->setTypeRate(0.1);
    }
    void TearDown() override { platform::services().restoreDefaults(); }

    // Shown texts, one per frame of 0.1 s, until typing stops.
    QStringList run(int maxFrames = 2000)
    {
        // The frame limit keeps a typewriter that never stops from hanging the test: the longest
        // text has 300 characters, far below 2000 frames. If typing is already off, the list comes
        // back empty.
        QStringList shown;
        for (int f = 0; f < maxFrames && typer->on(); ++f) {
            engine.step(0.1);
            shown << label->text();
        }
        return shown;
    }
};

struct TypeCase {
    QString text;
};
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << '"' << c.text.left(20).toStdString() << '"';
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Typing : public TypewriterTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(Typing, RevealsTheTextAndNeverFlickersOnAnInnerSpace)
{
    const QString final = GetParam().text;
    typer->setFinalText(final);
    const QStringList shown = run();
    EXPECT_FALSE(typer->on());
    EXPECT_EQ(label->text(), final);
    EXPECT_EQ(label->shownText(), final) << "never read as markup";
    // A frame shows the typed characters plus one flicker character, so typed is also the index
    // the flicker covers. The last frame is left out because it holds the finished text without a
    // flicker. In "ab c" the flicker may stand at 0 and 1 but must jump over the space at 2; the
    // last index is exempt, which lets a trailing space be covered.
    for (int f = 0; f + 1 < shown.size(); ++f) {
        const QString& s = shown[f];
        ASSERT_FALSE(s.isEmpty());
        const qsizetype typed = s.size() - 1;
        EXPECT_EQ(s.left(typed), final.left(typed)) << "frame " << f;
        if (typed < final.size() - 1) {
            EXPECT_NE(final[typed], u' ') << "the flicker sat on a space at frame " << f;
        }
    }
}

// The texts cover leading, double and trailing spaces, tags that must stay literal, a single
// character, no text at all and a long run of one letter.
INSTANTIATE_TEST_SUITE_P(Texts, Typing,
                         ::testing::Values(TypeCase{"ab c"}, TypeCase{" lead  two"}, TypeCase{"ends with space "},
                                           TypeCase{"<b>x</b>"}, TypeCase{"x"}, TypeCase{""},
                                           TypeCase{QString(300, u'w')}));

// Ten characters over 2 s give 0.2 s each, in place of the 0.1 s from SetUp. Ten times two frames
// is 20, so the lower bound leaves two frames spare, and 30 allows three frames for every
// character.
TEST_F(TypewriterTest, TotalTypeTimeSetsTheRate)
{
    typer->setFinalText("0123456789");
    typer->setTotalTypeTime(2);
    const QStringList shown = run();
    EXPECT_DOUBLE_EQ(typer->typeRate(), 0.2);
    // 0.2 s a character: about two frames each (a float step may take a third), where the
    // default rate would take one.
    EXPECT_GE(shown.size(), 18);
    EXPECT_LE(shown.size(), 30);
}

// Two frames leave the text partly typed before the skip. The five frames after it show that no
// later step brings the flicker back or types again.
TEST_F(TypewriterTest, SkipShowsEverythingAndStaysOff)
{
    typer->setFinalText("xin chào");
    engine.step(0.1);
    engine.step(0.1);
    typer->Skip();
    EXPECT_EQ(label->text(), "xin chào");
    EXPECT_FALSE(typer->on());
    for (int f = 0; f < 5; ++f)
        engine.step(0.1);
    EXPECT_EQ(label->text(), "xin chào");
}

// A reset empties the label and the count but does not start typing, so setOn(true) has to follow
// before run can reveal the text a second time.
TEST_F(TypewriterTest, ResetStartsOverFromAnEmptyLabel)
{
    typer->setFinalText("abc");
    run();
    typer->setReset(true);
    engine.step(0.1); // typing is off: only the reset runs
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(typer->typedCount(), 0);
    typer->setOn(true);
    engine.step(0.1);
    EXPECT_EQ(label->text().size(), 1) << "only the flicker";
    run();
    EXPECT_EQ(label->text(), "abc");
}

// The panel adds its controls as named children of the typewriter's node, which is how they are
// found here. A click changes the typewriter at once, but the button's caption is read only after
// another step. The slider value reaches the typewriter without a step.
TEST_F(TypewriterTest, TestPanelDrivesTheTypewriter)
{
    typer->setFinalText("abcdef");
    typer->node()->addComponent<ui::GUIScript>();
    Node* play = typer->node()->findChild(u"Play");
    ASSERT_NE(play, nullptr);
    engine.step(0.1);
    EXPECT_EQ(play->getComponent<Button>()->caption()->text(), "Stop");
    ASSERT_TRUE(engine.input().clickNode(play));
    EXPECT_FALSE(typer->on());
    engine.step(0.1);
    EXPECT_EQ(play->getComponent<Button>()->caption()->text(), "Play");
    ASSERT_TRUE(engine.input().clickNode(typer->node()->findChild(u"Reset")));
    EXPECT_TRUE(typer->resetRequested());
    typer->node()->findChild(u"TotalTypeTime")->getComponent<Slider>()->setValue(4);
    EXPECT_DOUBLE_EQ(typer->totalTypeTime(), 4);
}

// Destroying the newest typewriter leaves the instance null; it does not fall back to the older
// one, although that is still alive.
TEST(TypewriterInstance, IsTheLastCreated)
{
    Engine engine;
    auto* a = engine.root().createChild("a")->addComponent<ui::TypeOutScript>();
    EXPECT_EQ(ui::TypeOutScript::instance(), a);
    Node* bNode = engine.root().createChild("b");
    auto* b = bNode->addComponent<ui::TypeOutScript>();
    EXPECT_EQ(ui::TypeOutScript::instance(), b);
    bNode->destroy();
    engine.step(0.01);
    EXPECT_EQ(ui::TypeOutScript::instance(), nullptr);
}

TEST(TabToggle, ChangeFontFollowsTheToggleOnlyWhenItChanged)
{
    Engine engine;
    Layout tab(&engine.root(), "TabCard");
    tab.size(200, 60).rect(Qt::gray);
    Layout caption = tab.add("Caption");
    caption.stretch().text("THẺ", 30);
    auto* toggle = tab.component<Toggle>();
    auto* look = tab.component<ui::ToggleController>();
    Text* text = caption.node()->getComponent<Text>();
    look->setText(text);
    look->setTog(toggle);
    // The argument orders differ: setFonts takes the font for off first and the one for on second,
    // while setColors takes the colour for on first.
    look->setFonts({false}, {true});
    look->setColors(QColor(255, 220, 0), QColor(120, 120, 120));

    struct Step {
        bool on;
        int size;
        bool bold;
        QColor color;
    };
    // The middle step repeats the toggle state of the first, so ChangeFont has nothing to do and
    // the size of 20 must survive. The third flips the toggle and must rewrite size, weight and
    // colour.
    const Step steps[] = {{true, 45, true, QColor(255, 220, 0)},
                          {true, 45, true, QColor(255, 220, 0)},
                          {false, 35, false, QColor(120, 120, 120)}};
    for (const Step& s : steps) {
        toggle->setIsOn(s.on);
        text->setFontSize(20); // a change made elsewhere survives a call that changes nothing
        look->ChangeFont();
        EXPECT_EQ(look->fontIsOn(), s.on);
        if (&s == &steps[1]) {
            EXPECT_EQ(text->fontSize(), 20);
            continue;
        }
        EXPECT_EQ(text->fontSize(), s.size);
        EXPECT_EQ(text->bold(), s.bold);
        EXPECT_EQ(text->color(), s.color);
    }
}

} // namespace
