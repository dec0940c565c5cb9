/*
 * Checks two ways of keeping a text on one line within its node's width. setShrunkToWidth() lowers
 * the font size down to a given limit and never cuts the value, since a shortened number would
 * read as another amount. setCutToWidth() is for words: it drops the end and puts "..." in its
 * place. Both turn wrapping off.
 */
#include "core/ui/one_line_text.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class OneLineTextTest : public ::testing::Test {
protected:
    engine::Text& textOf(double width)
    {
        engine::Node* node = eng.root().createChild("line");
        node->setSize(width, 40);
        auto* text = node->addComponent<engine::Text>(QStringLiteral("-"), 28);
        // With rich text off, the strings are measured and shown as they stand.
        text->setRichText(false);
        return *text;
    }
    static double widthOf(const engine::Text& text) { return text.preferredSize(0).width(); }

    engine::Engine eng;
};

TEST_F(OneLineTextTest, ANumberShrinksUntilItFitsAndNoFurther)
{
    struct Case {
        const char* value;
        bool shrunk;
        bool fits;
    };
    const Case cases[] = {
        {"1,250", false, true},
        {"999,999,999,999", true, true},
        {"9,223,372,036,854,775,807", true, false}, // past the smallest size it runs on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Text& text = textOf(220);
        setShrunkToWidth(text, QString::fromLatin1(c.value), 28, 20);
        EXPECT_EQ(text.text(), QString::fromLatin1(c.value)) << "a number is never cut";
        EXPECT_FALSE(text.wrap());
        // A size below 28 means the text was shrunk. The longest number is also held at 20 or
        // more, so it ends up wider than the 220 it was given.
        EXPECT_EQ(text.fontSize() < 28, c.shrunk);
        EXPECT_GE(text.fontSize(), 20);
        EXPECT_EQ(widthOf(text) <= 220, c.fits) << widthOf(text);
    }
}

TEST_F(OneLineTextTest, ANumberShownAgainStartsFromItsOwnSize)
{
    engine::Text& text = textOf(220);
    setShrunkToWidth(text, QStringLiteral("999,999,999,999"), 28, 20);
    ASSERT_LT(text.fontSize(), 28);
    // The first call left the text below 28. The size passed in, not the one the text has now,
    // must be the starting point, or a text would stay small after one long number.
    setShrunkToWidth(text, QStringLiteral("5,000"), 28, 20);
    EXPECT_EQ(text.fontSize(), 28);
}

TEST_F(OneLineTextTest, WordsTooWideAreCutWithAMark)
{
    engine::Text& text = textOf(300);
    const QString line = QStringLiteral("nguoichoi_rat_dai: Tối nay ai vào bàn 500K chơi Tiến lên với mình không");
    setCutToWidth(text, line);
    EXPECT_FALSE(text.wrap());
    EXPECT_TRUE(text.text().endsWith(QStringLiteral("..."))) << text.text().toStdString();
    // Taking off the three dots must leave a beginning of the line; it is trimmed because the cut
    // may fall next to a space.
    EXPECT_TRUE(line.startsWith(text.text().chopped(3).trimmed()));
    EXPECT_LE(widthOf(text), 300);
    EXPECT_GT(text.text().size(), 10) << "as much as fits is kept";

    // The same text is used again, so nothing of the earlier cut may remain once the words fit.
    setCutToWidth(text, QStringLiteral("an: chào"));
    EXPECT_EQ(text.text(), QStringLiteral("an: chào"));
}

TEST_F(OneLineTextTest, ACutNeverSplitsACharacterOfTwoUnits)
{
    engine::Text& text = textOf(120);
    QString line;
    // Each face takes two UTF-16 units, so the line has 80. A cut that counted units could keep
    // the first half of a pair; an even number of kept units, not ending in a high surrogate,
    // shows that only whole faces remain.
    for (int i = 0; i < 40; ++i)
        line += QString::fromUtf8("\xF0\x9F\x98\x80"); // a face outside the basic plane
    setCutToWidth(text, line);
    const QString kept = text.text().chopped(3);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_FALSE(kept.back().isHighSurrogate());
    EXPECT_EQ(kept.size() % 2, 0);
}

} // namespace
} // namespace ui
