/*
 * Checks how amounts are written as text and how texts bound to a balance are kept current. A
 * BalanceTexts writes a text as soon as it is bound; after listen() it writes again whenever the
 * app state announces a change of that balance, until stop() or the end of the screen object. The
 * app state is a singleton shared by the tests, so the fixture resets it on both sides of each
 * one. The shown chips take another path: they follow the running count of a MoneyManager, which
 * advances with the engine's frames.
 */
#include "core/ui/balance_text.h"

#include "core/services/app_state.h"
#include "core/services/money_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <memory>

namespace ui {
namespace {

using services::AppState;

// An exact binary fraction, so the money service's 2 s count is exactly 16 frames.
constexpr double kFrame = 0.125;

TEST(BalanceFormatTest, EachFormatReadsAsItsScreenShowsIt)
{
    struct Case {
        qint64 value;
        BalanceFormat format;
        QString text;
    };
    // Money pads to two digits, so 5 reads "05" and 0 reads "00". Grouped keeps a minus sign where
    // GroupedOrZero shows "0". Short rounds to the unit, so 1500 becomes "2K" and not "1K";
    // 3000000000 does not fit in 32 bits, so the amount has to stay a qint64 all the way.
    const Case cases[] = {
        {0, BalanceFormat::Money, "00"},
        {5, BalanceFormat::Money, "05"},
        {1234567, BalanceFormat::Money, "1,234,567"},
        {999, BalanceFormat::Grouped, "999"},
        {1000, BalanceFormat::Grouped, "1,000"},
        {-1234, BalanceFormat::Grouped, "-1,234"},
        {-5, BalanceFormat::GroupedOrZero, "0"},
        {0, BalanceFormat::GroupedOrZero, "0"},
        {123456, BalanceFormat::GroupedOrZero, "123,456"},
        {999, BalanceFormat::Short, "999"},
        {1500, BalanceFormat::Short, "2K"},
        {3000000000, BalanceFormat::Short, "3B"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatBalance(c.value, c.format), c.text) << c.value << " as " << int(c.format);
}

// Gives each test an engine with three texts and a separate screen object to listen with.
class BalanceTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Balances and listeners left by an earlier test would otherwise show up in this one.
        state().resetAppState();
        chip = makeText("chip");
        man = makeText("man");
        shown = makeText("shown");
    }
    void TearDown() override { state().resetAppState(); }

    static AppState& state() { return AppState::instance(); }
    // The "-" stays until something writes the text, so a test can tell "never written" from a
    // written zero.
    engine::Text* makeText(const char* name) { return eng.root().createChild(name)->addComponent<engine::Text>("-"); }
    services::MoneyManager* addMoneyService()
    {
        auto* money = eng.root().createChild("money")->addComponent<services::MoneyManager>();
        eng.step(kFrame); // a frame has a length from here on
        return money;
    }

    engine::Engine eng;
    // The texts belong to their nodes in the engine, so these pointers must not be used once the
    // node is destroyed.
    engine::Text* chip = nullptr;
    engine::Text* man = nullptr;
    engine::Text* shown = nullptr;
    // Serves only as the listener's identity and lifetime. It is held by a unique_ptr so that a
    // test can end it early, and it is declared after the engine so that it is destroyed first.
    std::unique_ptr<engine::Object> screen = std::make_unique<engine::Object>();
};

TEST_F(BalanceTextsTest, BoundTextsAreWrittenAtOnceAndFollowTheirBalanceWhileListening)
{
    // Both balances are set before anything is bound, so the first texts can only come from bind()
    // reading the state.
    state().chipBalance = 1500;
    state().manBalance = -3;
    BalanceTexts texts;
    texts.bind(chip, {.balance = Balance::Chip, .format = BalanceFormat::GroupedOrZero});
    texts.bind(man, {.balance = Balance::Man, .format = BalanceFormat::GroupedOrZero});
    EXPECT_EQ(chip->text(), "1,500");
    EXPECT_EQ(man->text(), "0");

    texts.listen(screen.get());
    EXPECT_TRUE(state().balanceChanged.isSubscribed(screen.get())) << "the screen is the listener";
    state().raiseBalanceChanged(QStringLiteral("chip"), 2000000);
    EXPECT_EQ(chip->text(), "2,000,000");
    EXPECT_EQ(man->text(), "0") << "a chip change leaves the man text alone";
    state().raiseBalanceChanged(QStringLiteral("man"), 42);
    EXPECT_EQ(man->text(), "42");

    texts.stop();
    EXPECT_FALSE(state().balanceChanged.isSubscribed(screen.get()));
    // Raising a change also stores the amount, which is why show() finds 7 below although no
    // listener was there to hear it.
    state().raiseBalanceChanged(QStringLiteral("chip"), 7);
    EXPECT_EQ(chip->text(), "2,000,000") << "not listening: the text stays";
    texts.show(QStringLiteral("chip"));
    EXPECT_EQ(chip->text(), "7") << "asked, it shows the balance as it is now";

    // The app state drops every listener when the player leaves; listening again binds afresh.
    texts.listen(screen.get());
    // The reset removes the subscription without telling the BalanceTexts. The next listen() gets
    // the same screen again and still has to subscribe, so it cannot rely on having done so
    // before.
    state().resetAppState();
    texts.listen(screen.get());
    state().raiseBalanceChanged(QStringLiteral("chip"), 1000);
    EXPECT_EQ(chip->text(), "1,000");
}

TEST_F(BalanceTextsTest, ListeningEndsWithTheScreenAndATextGoneIsSkipped)
{
    // Held by pointer so that it can be destroyed after the screen, the reverse of the usual
    // order.
    auto texts = std::make_unique<BalanceTexts>();
    texts->bind(chip, {.balance = Balance::Chip});
    texts->bind(man, {.balance = Balance::Man});
    texts->listen(screen.get());
    man->node()->destroy();
    // The frame lets the destruction finish before the man balance changes.
    eng.step(kFrame);
    state().raiseBalanceChanged(QStringLiteral("man"), 9); // its text is gone: nothing to write
    state().raiseBalanceChanged(QStringLiteral("chip"), 12345);
    EXPECT_EQ(chip->text(), "12,345");

    screen.reset();
    EXPECT_EQ(state().balanceChanged.count(), 0) << "the screen's binding went with it";
    state().raiseBalanceChanged(QStringLiteral("chip"), 1);
    EXPECT_EQ(chip->text(), "12,345");
    texts.reset(); // stopping after the screen is gone is harmless
}

TEST_F(BalanceTextsTest, BindingATextAgainReplacesItsBalanceAndFormat)
{
    state().chipBalance = 2500;
    state().manBalance = 8;
    BalanceTexts texts;
    texts.bind(chip, {.balance = Balance::Chip, .format = BalanceFormat::Grouped});
    // The value 8 shows that both parts were replaced: "08" needs the man balance and the Money
    // format, while Grouped would give "8". Had the first binding stayed as well, the chip change
    // to 4000 below would overwrite the text.
    texts.bind(chip, {.balance = Balance::Man, .format = BalanceFormat::Money});
    EXPECT_EQ(chip->text(), "08");
    texts.listen(screen.get());
    state().raiseBalanceChanged(QStringLiteral("chip"), 4000);
    EXPECT_EQ(chip->text(), "08") << "it no longer shows the chips";
}

// A text bound to stay on one line shrinks for a long balance and takes its size again for a
// short one; one bound plainly keeps wrapping as before.
TEST_F(BalanceTextsTest, ALongBalanceShrinksOnItsLineWhenAsked)
{
    // Both texts get the same box, font size and amount, so the smallestFontSize given to one of
    // them is the only cause of a difference. The size is set before bind(), and 28 is what the
    // chip text must return to for a short balance.
    for (engine::Text* text : {chip, man}) {
        text->node()->setSize(200, 40);
        text->setFontSize(28);
    }
    state().chipBalance = 999999999999;
    state().manBalance = 999999999999;
    BalanceTexts texts;
    texts.bind(chip, {.balance = Balance::Chip, .smallestFontSize = 16});
    texts.bind(man, {.balance = Balance::Man});
    EXPECT_EQ(chip->text(), "999,999,999,999");
    EXPECT_FALSE(chip->wrap());
    EXPECT_LT(chip->fontSize(), 28);
    EXPECT_LE(chip->preferredSize(0).width(), 200);
    EXPECT_TRUE(man->wrap());
    EXPECT_EQ(man->fontSize(), 28);

    texts.listen(screen.get());
    state().raiseBalanceChanged(QStringLiteral("chip"), 5000);
    EXPECT_EQ(chip->text(), "5,000");
    EXPECT_EQ(chip->fontSize(), 28) << "a short balance is drawn at the text's own size";
}

// The shown chips follow the money service's count, a step a frame, and never add a listener
// to balanceChanged of their own.
TEST_F(BalanceTextsTest, ShownChipsFollowTheMoneyServiceCount)
{
    BalanceTexts texts;
    texts.bind(shown, {.balance = Balance::ShownChip, .format = BalanceFormat::Money});
    // Listening starts before any money service exists. The service added further down is picked
    // up without a second bind() or listen().
    texts.listen(screen.get());
    EXPECT_EQ(shown->text(), "-") << "no money service yet: nothing to show";
    EXPECT_FALSE(state().balanceChanged.isSubscribed(screen.get()));

    state().chipBalance = 5;
    services::MoneyManager* money = addMoneyService();
    EXPECT_EQ(shown->text(), "05") << "the service starts from the balance as it is";

    state().raiseBalanceChanged(QStringLiteral("chip"), 1005);
    QStringList seen;
    // Twenty frames of 0.125 s are 2.5 s, which outlasts the 2 s count of 16 frames, so the last
    // text is the final amount.
    for (int i = 0; i < 20; ++i) {
        eng.step(kFrame);
        // Keeps a text only when it differs from the one before. A jump would leave at most "05"
        // and "1,005", so more than two entries prove that there were steps between.
        if (seen.isEmpty() || seen.last() != shown->text())
            seen << shown->text();
        EXPECT_EQ(shown->text(), money->FakeCoin()) << "frame " << i;
    }
    EXPECT_GT(seen.size(), 2) << "it counted rather than jumped: " << seen.join(' ').toStdString();
    EXPECT_EQ(seen.last(), "1,005");

    texts.stop();
    money->OnLoginUpdateCurrCoin(); // sets the shown value to the balance, 1005 already
    // The first call left the shown value at 1005, which could not reveal a text that still
    // follows. With 77 the service's value really changes, so the old text proves that stop()
    // worked.
    state().chipBalance = 77;
    money->OnLoginUpdateCurrCoin();
    EXPECT_EQ(shown->text(), "1,005") << "not listening: the text stays";
}

} // namespace
} // namespace ui
