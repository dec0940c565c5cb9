// Every check of the login and registration forms, through the real forms: what the player
// typed, which error label shows with which text, and what reaches the lobby.
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tests/entry/forms/forms_world.h"

#include <gtest/gtest.h>

#include <QHash>

namespace entry::test {
namespace {

// Chooses which form a row is typed into and which button submits it.
enum class Form { Login, Register };

// One row of the table: what is typed, then either the label and text expected or the line the
// lobby receives. A row with a label has an empty handedOver, and a row with label 0 has an empty
// text.
struct Case {
    const char* name;
    Form form;
    QString user;
    QString password;
    QString repeated; // registration only
    int label;        // the error label's ldTextList slot; 0: none, the input goes to the lobby
    QString text;
    QStringList handedOver;
};

// One character over the limit of 255; kLongest sits exactly on it and must pass.
const QString kLong = QString(256, u'a');
const QString kLongest = QString(255, u'a');
const QString kNameNotAscii = QStringLiteral("Tên tài khoản chỉ được dùng chữ không dấu, số và ký hiệu");
const QString kPassNotAscii = QStringLiteral("Mật khẩu chỉ được dùng chữ không dấu, số và ký hiệu");
const QString kNameLong = QStringLiteral("Tên tài khoản dài tối đa 255 ký tự");
const QString kPassLong = QStringLiteral("Mật khẩu dài tối đa 255 ký tự");
const QString kPassEmpty = QStringLiteral("Mật khẩu không được để trống");
const QString kPassShort = QStringLiteral("Mật khẩu phải dài tối thiểu 6 ký tự");

// The rows also fix the order of the checks, since some inputs break several rules and only the
// first may show. "ơơơơơ" is too short and not ASCII, yet gets the length text; it also shows that
// characters are counted, as its ten UTF-8 bytes would pass the minimum of 6. The repeated
// password "12345" is short and different from "123456", and is reported as short.
const QList<Case>& cases()
{
    // Built once, on the first call, and then handed out by reference.
    static const QList<Case> all = {
        // Login: the two labels keep the texts they were built with.
        {"login name empty", Form::Login, "", "secret1", "", 1, "Vui lòng nhập tên tài khoản", {}},
        {"login password empty", Form::Login, "player1", "", "", 2, "Vui lòng nhập mật khẩu", {}},
        {"login name with a Vietnamese letter", Form::Login, "người1", "secret1", "", 1, kNameNotAscii, {}},
        {"login name over 255", Form::Login, kLong, "secret1", "", 1, kNameLong, {}},
        {"login password with a Vietnamese letter", Form::Login, "player1", "mậtkhẩu1", "", 2, kPassNotAscii, {}},
        {"login password over 255", Form::Login, "player1", kLong, "", 2, kPassLong, {}},
        {"login has no least length", Form::Login, "a", "b", "", 0, "", {"DoLogin a b true"}},
        {"login password of 255", Form::Login, "Player1", kLongest, "", 0, "", {"DoLogin Player1 " + kLongest + " true"}},
        // Registration, in the order of its checks.
        {"name empty", Form::Register, "", "", "", 3, "Tên tài khoản không được để trống", {}},
        {"name of five", Form::Register, "abcde", "123456", "123456", 3, "Tên tài khoản phải dài tối thiểu 6 ký tự", {}},
        {"five letters count as five", Form::Register, "ơơơơơ", "123456", "123456", 3,
         "Tên tài khoản phải dài tối thiểu 6 ký tự", {}},
        {"name with Vietnamese letters", Form::Register, "ngườichơi", "123456", "123456", 3, kNameNotAscii, {}},
        {"name over 255", Form::Register, kLong, "123456", "123456", 3, kNameLong, {}},
        {"password empty", Form::Register, "abcdef", "", "", 4, kPassEmpty, {}},
        {"password of five", Form::Register, "abcdef", "12345", "12345", 4, kPassShort, {}},
        {"password with Vietnamese letters", Form::Register, "abcdef", "mậtkhẩu", "mậtkhẩu", 4, kPassNotAscii, {}},
        {"password over 255", Form::Register, "abcdef", kLong, kLong, 4, kPassLong, {}},
        {"repeated empty", Form::Register, "abcdef", "123456", "", 5, kPassEmpty, {}},
        {"repeated of five", Form::Register, "abcdef", "123456", "12345", 5, kPassShort, {}},
        {"repeated differs", Form::Register, "abcdef", "123456", "1234567", 6, "Mật khẩu nhập lại không khớp", {}},
        {"all valid", Form::Register, "Abcdef", "123456", "123456", 0, "", {"DoReg Abcdef 123456"}},
        {"password of 255", Form::Register, "abcdef", kLongest, kLongest, 0, "", {"DoReg abcdef " + kLongest}},
    };
    return all;
}

// Types each row into a fresh form, presses the real button and checks the labels, the lobby's
// record, the running fade and, after a step, which panels are open.
TEST(FormsRulesTest, EachCheckShowsItsLabelAndText)
{
    // Maps a label's slot to the identifier of its fade.
    const QHash<int, QString> fadeIds = {{1, "error_name"},     {2, "error_pass"},       {3, "error_name_req"},
                                         {4, "error_pass_req"}, {5, "error_pass_req_2"}, {6, "error_wrong_pass"}};
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        FormsWorld world;
        AccountForms& forms = world.forms();
        const FormsLayout& l = world.layout();
        LoadingControl& shell = world.shell();
        if (c.form == Form::Login) {
            forms.showLogPanel(true);
            // The login form is filled from the credential store after it opens, so the test lets
            // that finish before it types. The registration form is emptied within the call that
            // opens it and needs no wait.
            world.settle();
            shell.ldIpfList[0]->setText(c.user);
            shell.ldIpfList[1]->setText(c.password);
            l.loginButton->invoke();
        } else {
            forms.showRegPanel(true);
            shell.ldIpfList[2]->setText(c.user);
            shell.ldIpfList[3]->setText(c.password);
            shell.ldIpfList[4]->setText(c.repeated);
            l.regButton->invoke();
        }
        // Looks at all six labels, so an extra one counts as a failure too. The slots start at 1,
        // so a row with label 0 expects every label to be hidden.
        for (int slot = 1; slot <= 6; ++slot) {
            const engine::Text* label = shell.ldTextList[slot];
            ASSERT_NE(label, nullptr) << slot;
            EXPECT_EQ(label->node()->activeSelf(), slot == c.label) << "label " << slot;
            if (slot == c.label) {
                EXPECT_EQ(label->text(), c.text);
            }
        }
        // Read before any step: the hand-over happens within the click.
        EXPECT_EQ(world.lobby().calls, c.handedOver);
        if (c.label != 0) { // the fade runs under its label's identifier
            // killById gives the number of tweens it stopped; 1 means that the fade was running
            // and had not been started twice.
            EXPECT_EQ(engine::tween::killById(fadeIds[c.label]), 1);
        }

        world.step(0.3);
        // A refused row leaves its form open and no spinner. For "a" and "b" in the login form it
        // is true, so the form must be closed and the spinner active.
        const bool handed = !c.handedOver.isEmpty();
        engine::Node* form = c.form == Form::Login ? l.loginForm : l.regForm;
        // A login that goes through closes its form behind the spinner; a registration keeps
        // its form open until the lobby closes it.
        EXPECT_EQ(form->activeSelf(), !(handed && c.form == Form::Login));
        EXPECT_EQ(shell.layout().processing->activeSelf(), handed && c.form == Form::Login);
    }
}

// One label, several checks in a row: each shows its own text, not the one before.
TEST(FormsRulesTest, ALabelShowsEachChecksOwnTextAfterAnother)
{
    // The empty name comes back after each of the other name errors, because its text is the one
    // the label was built with: a check that overwrote it for good would show the wrong text here.
    const struct {
        QString user;
        QString password;
        int label;
        QString text;
    } steps[] = {
        {"người1", "secret1", 1, kNameNotAscii},
        {"", "secret1", 1, "Vui lòng nhập tên tài khoản"},
        {kLong, "secret1", 1, kNameLong},
        {"", "secret1", 1, "Vui lòng nhập tên tài khoản"},
        {"player1", "mậtkhẩu1", 2, kPassNotAscii},
        {"player1", "", 2, "Vui lòng nhập mật khẩu"},
    };
    // One world for all the steps, unlike the table test, since the label's earlier text has to
    // survive from one step to the next.
    FormsWorld world;
    world.forms().showLogPanel(true);
    world.settle();
    LoadingControl& shell = world.shell();
    for (const auto& step : steps) {
        // Shortens the name, or the 256 letters of kLong would fill the trace.
        SCOPED_TRACE(step.user.left(10).toStdString() + " / " + step.password.toStdString());
        shell.ldIpfList[0]->setText(step.user);
        shell.ldIpfList[1]->setText(step.password);
        world.layout().loginButton->invoke();
        // Read right after the click, while the fade of this error has barely begun.
        EXPECT_TRUE(shell.ldTextList[step.label]->node()->activeSelf());
        EXPECT_EQ(shell.ldTextList[step.label]->text(), step.text);
    }
    // None of the refused inputs may have reached the lobby along the way.
    EXPECT_TRUE(world.lobby().calls.isEmpty());
}

TEST(FormsRulesTest, AnErrorFadesOutInTwoSecondsAndARepeatRestartsIt)
{
    FormsWorld world;
    world.forms().showRegPanel(true);
    engine::Text* label = world.shell().ldTextList[3];
    // Opening the form emptied its inputs, so this click fails on the empty name, which is slot 3.
    world.layout().regButton->invoke();
    EXPECT_EQ(label->color(), world.shell().ldColorList[0]);
    world.step(1.0);
    EXPECT_TRUE(label->node()->activeSelf());
    // Halfway through the two seconds the label is still active but must have visibly faded.
    EXPECT_LT(label->node()->opacity(), 0.9);

    world.layout().regButton->invoke(); // the same fault again: full opacity, a new two seconds
    EXPECT_DOUBLE_EQ(label->node()->opacity(), 1.0);
    // This is 2.5 seconds after the first click and 1.5 after the second: the label is still
    // active only if the repeat restarted the fade.
    world.step(1.5);
    EXPECT_TRUE(label->node()->activeSelf());
    // Now 2.1 seconds after the second click, just past the end of the new fade.
    world.step(0.6);
    EXPECT_FALSE(label->node()->activeSelf());
}

TEST(FormsRulesTest, EnterInTheLastFieldSubmits)
{
    FormsWorld world;
    world.forms().showLogPanel(true);
    world.settle();
    const FormsLayout& l = world.layout();
    l.loginName->setText(QStringLiteral("player1"));
    l.loginPassword->setText(QStringLiteral("secret1"));
    // The toggle's state travels with the login as the last word of the recorded call, here
    // "false".
    l.rememberToggle->setIsOn(false);
    // The field is made active before the key is handed straight to it, as it would be when the
    // player types there.
    l.loginPassword->activate();
    engine::KeyEvent enter;
    enter.key = Qt::Key_Return;
    l.loginPassword->onKey(enter);
    EXPECT_EQ(world.lobby().calls, QStringList{QStringLiteral("DoLogin player1 secret1 false")});
}

// The input passes the checks of the login form, so the missing lobby is the one thing that holds
// it back.
TEST(FormsRulesTest, WithoutALobbyNothingIsSentAndTheFormStays)
{
    FormsWorld world;
    world.unplugLobby();
    world.forms().showLogPanel(true);
    world.settle();
    world.layout().loginName->setText(QStringLiteral("player1"));
    world.layout().loginPassword->setText(QStringLiteral("secret1"));
    world.layout().loginButton->invoke();
    world.step(0.3);
    // The form must not close behind a spinner that no answer would ever end; the player can press
    // the button again.
    EXPECT_TRUE(world.layout().loginForm->activeSelf());
    EXPECT_FALSE(world.shell().layout().processing->activeSelf());
}

} // namespace
} // namespace entry::test
