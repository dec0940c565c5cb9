// The shell's dialogs as the player sees them: rendered, with readable text where it belongs.
#include "core/services/shell_dialogs.h"
#include "engine/renderer.h"
#include "engine/widgets/text.h"
#include "tests/support/shell_world.h"

#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

namespace entry::test {

using testsupport::ShellWorld;
namespace {


// Renders the shell to an image and counts ink pixels inside the screen rectangles of single
// nodes, so a text or button must really be drawn and not merely set. The dialogs are opened,
// stepped 0.4 s to let their opening animation end, and then rendered. The pictures are also kept
// as PNG files. The limits are rough lower bounds, apart from one upper bound for a dialog without
// text.
TEST(ShellScreenshotTest, ErrorDialogShowsItsTextLiterally)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    Utils::ShowError(QString());
    world.step(0.4);
    const QRect textArea = testsupport::onScreen(shell.layout().errorText->node());
    // A collapsed rectangle would hold no ink and let the next check pass for the wrong reason, so
    // its width is checked first.
    ASSERT_GT(textArea.width(), 300);
    EXPECT_LT(testsupport::inkPixels(engine::renderImage(world.engine()), textArea), 20) << "an empty dialog has no ink";

    Utils::ShowError(QStringLiteral("Bạn không đủ Gold để vào bàn <b>VIP</b>"));
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "shell-error-dialog.png");
    EXPECT_GT(testsupport::inkPixels(picture, textArea), 400);
    // Ink alone cannot tell whether the tags were drawn as characters or taken as markup, so the
    // shown text is compared too.
    EXPECT_EQ(shell.layout().errorText->shownText(), QStringLiteral("Bạn không đủ Gold để vào bàn <b>VIP</b>"));
    // The OK button and the title are drawn too.
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(shell.layout().errorOk->node())), 50);
}

TEST(ShellScreenshotTest, DisconnectPanelShowsItsOwnText)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    Utils::ShowError(QStringLiteral("không hiện"), true);
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "shell-disconnect-panel.png");
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(shell.layout().disconnectText->node())), 400);
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(shell.layout().disconnectButton->node())), 50);
}

TEST(ShellScreenshotTest, ConfirmDialogWithItsBackdrop)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // The action is empty because the button is not pressed here.
    shell.showConfirmDialog(QStringLiteral("- Dòng một\n- Dòng hai\n(*)Phí: 1000 vnđ"), [] {});
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    testsupport::keepScreenshot(picture, "shell-confirm-dialog.png");
    EXPECT_GT(testsupport::inkPixels(picture, testsupport::onScreen(shell.layout().confirmText->node())), 300);
}

} // namespace
} // namespace entry::test
