/*
 * Types into a text field through the engine's input and compares the text, the caret and the
 * order of callbacks. The fixture builds one field whose callbacks write to a log, plus a key
 * listener that counts the keys the field let through. Keys reach the field only while it has
 * focus, so tests click it before typing. The tests cover filtering while typing, how editing
 * ends, caret placement, and the same filtering applied to text set from code.
 */
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/widgets/input_field.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

QPointF centreOf(const Node* n)
{
    return n->localToWorld(n->rect().center());
}

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Node* n = engine.root().createChild("name");
        n->setSize(400, 60);
        field = n->addComponent<InputField>();
        // Each callback writes its own prefix into one shared log, so a test can check the order
        // between kinds of event as well as their content.
        field->addOnValueChanged([this](const QString& t) { log << "changed:" + t; });
        field->addOnEndEdit([this](const QString& t) { log << "end:" + t; });
        field->addOnSubmit([this](const QString& t) { log << "submit:" + t; });
        // Sees the keys the field did not take, so the count tells whether a key was used or went
        // past.
        engine.input().addKeyListener(nullptr, [this](const KeyEvent&) {
            ++unused;
            return true;
        });
    }
    // Types a script: plain characters, and {BS} {DEL} {LEFT} {RIGHT} {HOME} {END} {ENTER} {ESC}.
    void type(const QString& script)
    {
        static const std::pair<const char*, int> named[] = {
            {"{BS}", Qt::Key_Backspace}, {"{DEL}", Qt::Key_Delete}, {"{LEFT}", Qt::Key_Left},
            {"{RIGHT}", Qt::Key_Right}, {"{HOME}", Qt::Key_Home},   {"{END}", Qt::Key_End},
            {"{ENTER}", Qt::Key_Return}, {"{ESC}", Qt::Key_Escape},
        };
        // No step in the loop header: a named key moves on by the length of its token, a character
        // by one or two units.
        for (int i = 0; i < script.size();) {
            bool done = false;
            for (const auto& [name, key] : named) {
                const QString token = QString::fromLatin1(name);
                if (script.mid(i).startsWith(token)) {
                    engine.input().key(KeyEvent{key, key == Qt::Key_Return ? "\r" : QString(), 0});
                    i += int(token.size());
                    done = true;
                    break;
                }
            }
            // The break above leaves only the inner loop; this skips the plain-character branch
            // for a token already sent.
            if (done)
                continue;
            // A character outside the basic plane, such as an emoji, is two UTF-16 units and must
            // go as one key event, or the field would get half a character.
            const int units = script[i].isHighSurrogate() ? 2 : 1;
            const QString ch = script.mid(i, units);
            // Qt's key codes for Latin letters are the capitals' codes, so the key is the
            // upper-case form while the text keeps what was typed.
            engine.input().key(KeyEvent{ch[0].toUpper().unicode(), ch, 0});
            i += units;
        }
    }
    // Focus is gained by a real click, so a field that refuses clicks stays unfocused. The click
    // also places the caret.
    void focus() { engine.input().click(centreOf(field->node())); }

    QStringList log; // outlives the engine
    int unused = 0;
    Engine engine;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, TypingEditsFilteredByContentTypeAndLimit)
{
    struct Case {
        const char* name;
        ContentType type;
        // Counted in UTF-16 units; 0 sets no limit.
        int limit;
        QString script;
        QString text;
    };
    // Caret keys, traced: "bd", then a at the start gives "abd", right and c give "abcd", e at the
    // end gives "abcde", two steps left put the caret before d, and delete leaves "abce". With
    // limit 3, "ab" leaves room for one unit, so the emoji is dropped whole and c still fits. With
    // limit 4 the emoji fits, and one backspace removes both its units.
    const Case cases[] = {
        {"plain", ContentType::Standard, 0, "xin chào", "xin chào"},
        {"backspace", ContentType::Standard, 0, "abcd{BS}{BS}e", "abe"},
        {"caret keys", ContentType::Standard, 0, "bd{HOME}a{RIGHT}c{END}e{LEFT}{LEFT}{DEL}", "abce"},
        {"delete at end", ContentType::Standard, 0, "ab{DEL}{RIGHT}{RIGHT}c", "abc"},
        {"limit", ContentType::Standard, 5, "abcdefgh", "abcde"},
        {"limit keeps characters whole", ContentType::Standard, 3, "ab😀c", "abc"},
        {"emoji inside the limit", ContentType::Standard, 4, "ab😀{BS}c", "abc"},
        {"integer", ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {"no minus in the middle", ContentType::IntegerNumber, 0, "12{HOME}-{HOME}-", "-12"},
        {"nothing before a minus", ContentType::IntegerNumber, 0, "-5{HOME}7", "-5"},
        {"decimal", ContentType::DecimalNumber, 0, "1.2.3", "1.23"},
        {"alphanumeric", ContentType::Alphanumeric, 0, "ab c_1ệZ", "abc1Z"},
        {"markup stays literal", ContentType::Standard, 0, "<b>hi</b>", "<b>hi</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One field serves all cases, so type, limit and text are set anew before each script.
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        field->setText("", false);
        focus();
        ASSERT_TRUE(field->isFocused());
        type(c.script);
        EXPECT_EQ(field->text(), c.text);
        field->deactivate();
    }
    // This includes keys that changed nothing, such as delete at the end of the text or a letter
    // in a number field: a focused field still takes them.
    EXPECT_EQ(unused, 0); // every key went to the field
}

TEST_F(InputFieldTest, PasswordIsShownAsStars)
{
    field->setPasswordMode(true);
    focus();
    type("bí mật");
    // The mode changes only what is shown: one star for each of the six characters, the space
    // included.
    EXPECT_EQ(field->text(), "bí mật");
    EXPECT_EQ(field->shownText(), "******");
}

TEST_F(InputFieldTest, EnterSubmitsAndEscapeEnds)
{
    focus();
    type("ab{ENTER}");
    // One change per character, then submit before end, so a submit handler runs ahead of the end
    // of editing.
    EXPECT_EQ(log, QStringList({"changed:a", "changed:ab", "submit:ab", "end:ab"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(engine.input().focus(), nullptr);

    type("c"); // no focus: the key goes past the field
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(unused, 1);

    log.clear();
    focus();
    // The click lands to the right of the short text, so the caret is at the end and c is
    // appended. Escape keeps the edit and ends without a submit.
    type("c{ESC}");
    EXPECT_EQ(log, QStringList({"changed:abc", "end:abc"}));

    log.clear();
    focus();
    engine.input().click(QPointF(5, 5)); // pressing elsewhere ends editing too
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, QStringList({"end:abc"}));
}

TEST_F(InputFieldTest, PressPlacesTheCaret)
{
    field->setText("abcdef", false);
    const QRectF r = field->node()->rect();
    const QPointF left = field->node()->localToWorld(QPointF(r.left() + 2, r.center().y()));
    engine.input().click(left);
    EXPECT_EQ(field->caretPosition(), 0);
    type("x");
    EXPECT_EQ(field->text(), "xabcdef");
    engine.input().click(centreOf(field->node())); // far right of the text
    // A press beyond the last character puts the caret after it: 7 is the length of "xabcdef".
    EXPECT_EQ(field->caretPosition(), 7);
}

TEST_F(InputFieldTest, ReadOnlyAndNotInteractable)
{
    field->setText("cố định");
    // Read-only and not interactable differ: the first still takes focus and only ignores edits,
    // the second does not take focus at all.
    field->setReadOnly(true);
    focus();
    EXPECT_TRUE(field->isFocused());
    type("x{BS}{DEL}");
    EXPECT_EQ(field->text(), "cố định");
    field->deactivate();

    field->setReadOnly(false);
    field->setInteractable(false);
    focus();
    EXPECT_FALSE(field->isFocused());
    type("x");
    EXPECT_EQ(field->text(), "cố định");
}

TEST_F(InputFieldTest, SetTextIsCleanedLikeTyping)
{
    field->setCharacterLimit(6);
    field->setText("dòng\nmột hai");
    // The line break is dropped first and the rest cut to the limit: "dòngmột hai" becomes its
    // first six characters.
    EXPECT_EQ(field->text(), "dòngmộ");
    EXPECT_EQ(field->caretPosition(), 6);
    // A new content type filters the text already there, and as it holds no digits nothing is
    // left.
    field->setContentType(ContentType::IntegerNumber);
    EXPECT_EQ(field->text(), "");
    field->setText(QString(20000, u'7'));
    EXPECT_EQ(field->text().size(), 6);
    field->setCharacterLimit(0);
    field->setText(QString(20000, u'7'));
    // Without a character limit the field's own maximum still caps the text.
    EXPECT_EQ(field->text().size(), InputField::kMaxLength);
}

} // namespace
