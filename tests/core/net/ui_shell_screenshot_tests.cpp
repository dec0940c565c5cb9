// The shell's dialogs as the player sees them: rendered, with readable text where it belongs.
#include "core/net/shell_dialogs.h"
#include "engine/renderer.h"
#include "engine/widgets/text.h"
#include "tests/core/net/ui_world.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

namespace net::uitest {
namespace {

// The node's rect on the rendered picture (y down), at the reference size.
QRect onScreen(const engine::Node* node)
{
    // Only two opposite corners are converted, which is enough for a node that isn't rotated.
    const QRectF r = node->rect();
    const QPointF a = node->localToWorld(r.topLeft());
    const QPointF b = node->localToWorld(r.bottomRight());
    const double h = engine::Engine::kReferenceHeight;
    // World y grows upwards and picture y downwards, so the larger world y becomes the top:
    // corners at 100 and 160 give a top of h - 160 and a bottom of h - 100. Taking min and max
    // makes the order of the corners irrelevant, and toAlignedRect rounds outwards so that no edge
    // pixel is lost.
    return QRectF(QPointF(std::min(a.x(), b.x()), h - std::max(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), h - std::min(a.y(), b.y())))
        .toAlignedRect();
}

// Pixels in the rect that stand out from the rect's own corner colour: the strokes of letters.
int inkPixels(const QImage& picture, const QRect& rect)
{
    // Clipped to the picture, because pixelColor needs coordinates inside it. A node wholly off
    // the screen gives an empty area and counts as no ink.
    const QRect area = rect.intersected(picture.rect());
    if (area.isEmpty())
        return 0;
    // Relies on the top left pixel being plain background; if a letter covered it, the background
    // would be counted as ink instead.
    const QColor background = picture.pixelColor(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The sum of the three channel differences, from 0 to 765. Against a background of
            // 200, 200, 200, a pixel of 170, 170, 170 gives 90 and is not ink, while 169, 169, 169
            // gives 93 and is. Slight shading therefore doesn't count.
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                          + std::abs(c.blue() - background.blue());
            ink += d > 90 ? 1 : 0;
        }
    return ink;
}

// Writes the picture only when the environment variable names a folder, which must already exist;
// the checks don't depend on it.
void keep(const QImage& picture, const char* name)
{
    const QByteArray folder = qgetenv("PORTAL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

TEST(ShellScreenshotTest, ErrorDialogShowsItsTextLiterally)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // The empty dialog is the baseline: it shows that the ink counted later comes from the text
    // and not from the panel's artwork.
    Utils::ShowError(QString());
    world.step(0.4);
    const QRect textArea = onScreen(shell.layout().errorText->node());
    // A collapsed text area would pass the "no ink" check for the wrong reason, so its width is
    // checked first.
    ASSERT_GT(textArea.width(), 300);
    EXPECT_LT(inkPixels(engine::renderImage(world.engine()), textArea), 20) << "an empty dialog has no ink";

    Utils::ShowError(QStringLiteral("Bạn không đủ Gold để vào bàn <b>VIP</b>"));
    // The dialog gets time to settle before the picture is taken. The text area measured earlier
    // is used again.
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    keep(picture, "shell-error-dialog.png");
    EXPECT_GT(inkPixels(picture, textArea), 400);
    EXPECT_EQ(shell.layout().errorText->shownText(), QStringLiteral("Bạn không đủ Gold để vào bàn <b>VIP</b>"));
    // The OK button and the title are drawn too.
    EXPECT_GT(inkPixels(picture, onScreen(shell.layout().errorOk->node())), 50);
}

TEST(ShellScreenshotTest, DisconnectPanelShowsItsOwnText)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // The second argument selects the disconnect panel in place of the error dialog. The check
    // asks only for enough ink in the panel's text, not for particular words.
    Utils::ShowError(QStringLiteral("không hiện"), true);
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    keep(picture, "shell-disconnect-panel.png");
    EXPECT_GT(inkPixels(picture, onScreen(shell.layout().disconnectText->node())), 400);
    EXPECT_GT(inkPixels(picture, onScreen(shell.layout().disconnectButton->node())), 50);
}

TEST(ShellScreenshotTest, ConfirmDialogWithItsBackdrop)
{
    ShellWorld world;
    entry::LoadingControl& shell = world.shell();
    // The action is empty because nothing presses the button here; only the drawing is checked.
    shell.showConfirmDialog(QStringLiteral("- Dòng một\n- Dòng hai\n(*)Phí: 1000 vnđ"), [] {});
    world.step(0.4);
    const QImage picture = engine::renderImage(world.engine());
    keep(picture, "shell-confirm-dialog.png");
    EXPECT_GT(inkPixels(picture, onScreen(shell.layout().confirmText->node())), 300);
}

} // namespace
} // namespace net::uitest
