// The shared dialogs as the player sees them at 1706 x 960: rendered, every text readable and
// inside its panel. With PORTAL_SCREENSHOT_DIR set the pictures are kept there.
#include "engine/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/screen_orientation.h"
#include "tests/support/shell_world.h"

#include "tests/support/screen_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <functional>

namespace entry::test {

using testsupport::ShellWorld;
namespace {


// One picture to take and what to measure in it. The parts are functions because each row gets a
// new shell and so a new layout; the panel is the frame that must hold both the text and the
// buttons.
struct Screen {
    const char* file;
    // Applied before the dialog is opened. The error and version dialogs have a second set of
    // widgets for portrait, while the disconnect panel uses the same ones in both orientations.
    ScreenOrientation orientation;
    std::function<void(LoadingControl&)> open;
    std::function<engine::Node*(const ShellLayout&)> panel;
    std::function<engine::Text*(const ShellLayout&)> text;
    std::function<QList<engine::Button*>(const ShellLayout&)> buttons;
    // The text area must hold more ink pixels than this, so a text that is missing or barely drawn
    // fails even when its rectangle is right.
    int minimumInk;
};

// Long enough to need wrapping, which puts the height check below to the test.
const QString kLongError = QStringLiteral(
    "Bạn không đủ Gold để vào bàn này. Vui lòng nạp thêm tiền hoặc chọn một bàn có mức cược thấp hơn.");
// Has three explicit line breaks, so it takes at least four lines before any wrapping.
const QString kOffer = QStringLiteral(
    "- Xác thực số điện thoại để bảo mật tài khoản và kích hoạt VIP\n- Tặng ngay 2000 Chip sau khi xác thực thành "
    "công\n- Nhận miễn phí VQMM hàng ngày\n(*)Phí: 1000 vnđ");
const QString kUpdate = QStringLiteral("Đã có phiên bản mới 2.1.0. Vui lòng cập nhật để tiếp tục chơi.");

TEST(ShellScreenshotTest, EveryDialogIsReadableInsideItsPanel)
{
    const Screen screens[] = {
        {"shell-confirm-dialog.png", ScreenOrientation::LandscapeLeft,
         [](LoadingControl& s) { s.showConfirmDialog(kOffer, [] {}); }, [](const ShellLayout& l) { return l.confirmDialog; },
         [](const ShellLayout& l) { return l.confirmText; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.btnDoConfirm, l.confirmClose}; }, 1500},
        {"shell-disconnect-panel.png", ScreenOrientation::LandscapeLeft, [](LoadingControl& s) { s.showDisconnectPanel(true); },
         [](const ShellLayout& l) { return l.disconnectContent; }, [](const ShellLayout& l) { return l.disconnectText; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.disconnectButton}; }, 500},
        {"shell-disconnect-panel-portrait.png", ScreenOrientation::Portrait,
         [](LoadingControl& s) { s.showDisconnectPanel(true); }, [](const ShellLayout& l) { return l.disconnectContent; },
         [](const ShellLayout& l) { return l.disconnectText; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.disconnectButton}; }, 300},
        {"shell-error-dialog.png", ScreenOrientation::LandscapeLeft, [](LoadingControl& s) { s.showError(kLongError); },
         [](const ShellLayout& l) { return l.errorPanel; }, [](const ShellLayout& l) { return l.errorText; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.errorOk}; }, 1000},
        {"shell-error-dialog-portrait.png", ScreenOrientation::Portrait, [](LoadingControl& s) { s.showError2(kLongError); },
         [](const ShellLayout& l) { return l.errorPanel2; }, [](const ShellLayout& l) { return l.errorText2; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.errorOk2}; }, 1000},
        {"shell-version-dialog.png", ScreenOrientation::LandscapeLeft, [](LoadingControl& s) { s.showCheckVer(kUpdate); },
         [](const ShellLayout& l) { return l.checkVerPanel; }, [](const ShellLayout& l) { return l.checkVerText; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.checkVerUpdate, l.checkVerClose}; }, 800},
        {"shell-version-dialog-portrait.png", ScreenOrientation::Portrait, [](LoadingControl& s) { s.showCheckVer2(kUpdate); },
         [](const ShellLayout& l) { return l.checkVerPanel2; }, [](const ShellLayout& l) { return l.checkVerText2; },
         [](const ShellLayout& l) { return QList<engine::Button*>{l.checkVerUpdate2, l.checkVerClose2}; }, 800},
    };
    // The screen in reference units. The picture must have the same size, so that a node's
    // rectangle can be used directly as a pixel area.
    const QRect screen(0, 0, int(engine::Engine::kReferenceWidth), int(engine::Engine::kReferenceHeight));
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.file);
        // A new world for every row, so a dialog left open by the row before cannot show up in
        // this picture.
        ShellWorld world;
        screen::setOrientation(s.orientation);
        LoadingControl& shell = world.shell();
        s.open(shell);
        // The dialogs pop up from a smaller scale; measuring earlier would give a panel that has
        // not reached its full size.
        world.step(0.4);
        const QImage picture = engine::renderImage(world.engine());
        // An ASSERT, because the pixel areas below mean nothing on a picture of another size.
        ASSERT_EQ(picture.size(), screen.size());
        // Kept before the layout checks, so the picture of a failing dialog is there to look at.
        testsupport::keepScreenshot(picture, s.file);

        const ShellLayout& l = shell.layout();
        const QRect panel = testsupport::onScreen(s.panel(l));
        EXPECT_TRUE(screen.contains(panel)) << "the panel is on the screen";
        const engine::Text* text = s.text(l);
        const QRect textArea = testsupport::onScreen(text->node());
        EXPECT_TRUE(panel.contains(textArea)) << "the text area is inside the panel";
        // Asks how tall the text becomes when wrapped at its box's width. Both heights are in the
        // node's own units: a text that needs 120 in a box of 100 fails here even if its rectangle
        // lies inside the panel.
        const QSizeF needed = text->preferredSize(text->node()->rect().width());
        EXPECT_LE(needed.height(), text->node()->rect().height()) << "the whole text fits";
        // Counts only within the text area, so the rest of the panel cannot make up for missing
        // text.
        EXPECT_GT(testsupport::inkPixels(picture, textArea), s.minimumInk);
        for (const engine::Button* button : s.buttons(l)) {
            const QRect area = testsupport::onScreen(button->node());
            EXPECT_TRUE(panel.contains(area)) << button->node()->name().toStdString();
            // Trims 20 pixels from the left and right and 10 from the top and bottom, so the
            // button's border is not taken for its caption. A button of 200 x 60 is sampled over
            // its inner 160 x 40.
            EXPECT_GT(testsupport::inkPixels(picture, area.adjusted(20, 10, -20, -10)), 50) << "its caption is drawn";
        }
    }
}

} // namespace
} // namespace entry::test
