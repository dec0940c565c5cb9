// With several of the shell's dialogs up at once, only the one on top takes input: its buttons
// can be clicked, those of every dialog beneath cannot.
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "entry/screen_orientation.h"
#include "tests/support/shell_world.h"
#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace entry::test {

using testsupport::ShellWorld;
namespace {

using Opener = std::function<void(LoadingControl&)>;
using ButtonOf = engine::Button* (*)(const ShellLayout&);

// One row of the table that the single test body walks: it runs the openers, tries the buttons
// beneath, then clicks the one on top. Buttons are given as functions of the layout because the
// table is built before a test has made its shell.
struct StackCase {
    const char* name;
    std::vector<Opener> open; // in this order
    // Null when the layer on top has no button of its own, as with the spinner; the row then
    // checks only that the buttons beneath refuse.
    ButtonOf onTop;          // the one button row that answers
    std::vector<ButtonOf> beneath;
};

// The test library finds this through the argument's namespace and prints the row's name when a
// case fails, so it must stay in the same namespace as the struct.
void PrintTo(const StackCase& c, std::ostream* os)
{
    *os << c.name;
}

const Opener kConfirm = [](LoadingControl& s) { s.showConfirmDialog(QStringLiteral("Xác nhận?"), [] {}); };
const Opener kVersion = [](LoadingControl& s) { s.showCheckVer(QStringLiteral("Có bản mới")); };
const Opener kError = [](LoadingControl& s) { s.showError(QStringLiteral("Lỗi")); };
const Opener kQuestion = [](LoadingControl& s) { s.showQuestion(QStringLiteral("Thoát?"), [] {}); };
const Opener kSpinner = [](LoadingControl& s) { s.showProcessing(true); };
const Opener kDisconnect = [](LoadingControl& s) { s.showDisconnectPanel(true); };

// These are plain functions, so their addresses fit the function pointer type in the table. They
// read the layout at the time of the call.
engine::Button* confirmButton(const ShellLayout& l) { return l.btnDoConfirm; }
engine::Button* versionClose(const ShellLayout& l) { return l.checkVerClose; }
engine::Button* errorOk(const ShellLayout& l) { return l.errorOk; }
engine::Button* questionNo(const ShellLayout& l) { return l.questionClose; }
engine::Button* retry(const ShellLayout& l) { return l.disconnectButton; }

class ShellDialogStack : public ::testing::TestWithParam<StackCase> {};

TEST_P(ShellDialogStack, OnlyTheTopDialogAnswers)
{
    const StackCase& c = GetParam();
    ShellWorld world;
    screen::setOrientation(ScreenOrientation::LandscapeLeft);
    LoadingControl& shell = world.shell();
    for (const Opener& open : c.open)
        open(shell);
    world.step(0.5); // every pop has ended
    engine::Input& input = world.engine().input();
    // The refused clicks come first because a click that lands runs the button's action, which
    // could change what is on top. They are EXPECTs, so a failing row names every button that
    // answered, by its node path.
    for (ButtonOf beneath : c.beneath)
        EXPECT_FALSE(input.clickNode(beneath(shell.layout())->node())) << beneath(shell.layout())->node()->path().toStdString();
    if (c.onTop) {
        EXPECT_TRUE(input.clickNode(c.onTop(shell.layout())->node()));
    }
}

// The names contain spaces, which the library does not accept in a test name, so the cases are
// called case0, case1 and so on. In the last row five layers are opened, the disconnect panel
// last: its retry button must answer while the version, confirm and error buttons must not.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ShellDialogStack,
    ::testing::Values(StackCase{"an error over the version check", {kVersion, kError}, &errorOk, {&versionClose}},
                      StackCase{"an error over the confirm dialog", {kConfirm, kError}, &errorOk, {&confirmButton}},
                      StackCase{"a question over the version check", {kVersion, kQuestion}, &questionNo, {&versionClose}},
                      StackCase{"the spinner over a dialog", {kConfirm, kSpinner}, nullptr, {&confirmButton}},
                      StackCase{"the disconnect panel over everything",
                                {kVersion, kConfirm, kError, kSpinner, kDisconnect},
                                &retry,
                                {&versionClose, &confirmButton, &errorOk}}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace entry::test
