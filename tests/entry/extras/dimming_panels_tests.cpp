// Every panel that dims the screen keeps the shell's floating pieces off it while it shows:
// the floating buttons step aside and come back, and the jackpot banner goes at once and shows
// no notice until the panel has closed.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "entry/chat/chat_box.h"
#include "entry/chat/event_panel.h"
#include "entry/chat/notice_banner.h"
#include "entry/chat/report_form.h"
#include "entry/forms/account_forms.h"
#include "entry/openers/settings_entry.h"
#include "minigames/windows/launcher.h"
#include "payment/settings/setting_control.h"
#include "tests/entry/extras/extras_world.h"

#include <gtest/gtest.h>

#include <functional>

namespace entry::test {
namespace {

// One panel and the ways to open it, close it and tell whether it shows. The values are built
// before any world exists, so the functions look up instances and slots when they are called, not
// when the case is made.
struct DimCase {
    const char* name;
    std::function<void(LoadingControl&)> open;
    std::function<void(LoadingControl&)> close;
    std::function<bool(LoadingControl&)> shows;
};

// Raises the same jackpot notice each time it is called, so the differing results in the test come
// from the panel's state and not from the notice.
void notice()
{
    NoticeBanner::instance()->showNotifyAll(QStringLiteral("vua_bai"), QStringLiteral("Siêu anh hùng"),
                                            QStringLiteral("1000"), QStringLiteral("2500000"));
}

class DimmingPanels : public ::testing::TestWithParam<DimCase> {};

TEST_P(DimmingPanels, KeepTheFloatingPiecesOffWhileTheyShow)
{
    const DimCase& c = GetParam();
    ExtrasWorld world;
    // Both buttons are switched on by hand below. One that was off beforehand could not show that
    // the panel hid it, nor that closing brought it back.
    engine::Node* vip = world.shell().loadingGojList[SettingsEntry::VipButton];
    engine::Node* shortcut = world.shell().loadingGojList[ChatBox::kShortcutSlot];
    ASSERT_TRUE(vip && shortcut && NoticeBanner::instance());
    vip->setActive(true);
    shortcut->setActive(true);
    engine::Node* banner = NoticeBanner::instance()->layout().banner;
    notice();
    world.step(0.6);
    // The banner has to be up before the panel opens, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(banner->activeInHierarchy());

    c.open(world.shell());
    world.step(0.6);
    ASSERT_TRUE(c.shows(world.shell())) << "the panel did not open";
    EXPECT_FALSE(banner->activeInHierarchy()) << "the banner over the dimmed panel";
    EXPECT_FALSE(vip->activeSelf());
    EXPECT_FALSE(shortcut->activeSelf());
    // A second notice, raised while the panel is open. The 0.6 s step is the same that made the
    // first one visible, so a banner that was going to appear would have done so.
    notice();
    world.step(0.6);
    EXPECT_FALSE(banner->activeInHierarchy()) << "a notice under the panel only sounds";

    c.close(world.shell());
    world.step(0.6);
    EXPECT_TRUE(vip->activeSelf());
    EXPECT_TRUE(shortcut->activeSelf());
    // Needs a fresh notice: the test does not expect the banner to return by itself when the panel
    // closes, just that new notices are shown again.
    notice();
    world.step(0.6);
    EXPECT_TRUE(banner->activeInHierarchy()) << "the next notice once the panel has gone";
}

// The last argument names each test after its case. Googletest accepts letters, digits and
// underscores there and wants the names unique, so a new DimCase needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Panels, DimmingPanels,
    ::testing::Values(
        DimCase{"Settings", [](LoadingControl&) { SettingsEntry::instance()->openSettingPanel(); },
                [](LoadingControl& shell) {
                    // Closes through the control's own method, as the panel's closing does more
                    // than hide the node.
                    shell.loadingGojList[payment::SettingControl::kSlot]->getComponent<payment::SettingControl>()->Close();
                },
                [](LoadingControl& shell) { return shell.loadingGojList[payment::SettingControl::kSlot]->activeInHierarchy(); }},
        DimCase{"Events", [](LoadingControl&) { EventPanel::instance()->OpenNoti(true); },
                [](LoadingControl&) { EventPanel::instance()->OpenNoti(false); },
                [](LoadingControl&) { return EventPanel::instance()->layout().panel->activeInHierarchy(); }},
        DimCase{"ReportForm",
                [](LoadingControl&) { ReportForm::instance()->openReportPanel(9, QStringLiteral("an"), true, false); },
                [](LoadingControl&) { ReportForm::instance()->closeReportPanel(); },
                [](LoadingControl&) { return ReportForm::instance()->layout().reportPanel->activeInHierarchy(); }},
        DimCase{"AccountPage", [](LoadingControl&) { AccountForms::instance()->layout().webFrame->setActive(true); },
                [](LoadingControl&) { AccountForms::instance()->layout().webFrame->setActive(false); },
                [](LoadingControl&) { return AccountForms::instance()->layout().webFrame->activeInHierarchy(); }},
        // Only a logged-in player has the mini games.
        DimCase{"MiniGameList",
                [](LoadingControl&) {
                    services::AppState::instance().isLoggedIn = true;
                    // Works as a switch: this call opens the list, and the same call in the close
                    // function shuts it again.
                    minigames::MiniGameController::instance()->show();
                },
                [](LoadingControl&) { minigames::MiniGameController::instance()->show(); },
                [](LoadingControl&) { return minigames::MiniGameController::instance()->listOpen(); }}),
    [](const ::testing::TestParamInfo<DimCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace entry::test
