// The window openers, the recharge entry and the settings entry.
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/recharge_entry.h"
#include "entry/openers/settings_entry.h"
#include "entry/openers/window_openers.h"
#include "minigames/feast/bau_cua_window.h"
#include "payment/settings/setting_control.h"
#include "tests/entry/extras/extras_world.h"
#include "tests/qt_print.h"
#include "tools/scripted_server/frames.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QtEndian>

namespace entry::test {
namespace {

// Every node in drawing order: a node draws before its children, children in order.
QHash<const engine::Node*, int> drawOrder(const engine::Node& root)
{
    // The number given to a node is the size of the table before it is added, so the root gets 0,
    // its first child 1, that child's own first child 2, and so on down before the next sibling. A
    // larger number means drawn later, thus on top.
    QHash<const engine::Node*, int> order;
    // Held in a std::function so that the lambda can call itself by name. It refers to locals of
    // this call and must not outlive it.
    std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
        order.insert(&n, int(order.size()));
        for (const auto& child : n.children())
            visit(*child);
    };
    visit(root);
    return order;
}

class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openers = WindowOpeners::instance();
        ASSERT_NE(openers, nullptr);
    }
    engine::Node* slot(int n) { return world.shell().loadingGojList[n]; }
    // A stand-in for a panel another area fills, in the shell's overlay.
    engine::Node* standIn(int n, bool active)
    {
        // Each call makes a new node and puts it in the slot, replacing what the slot referred to.
        // The earlier node is not removed from the overlay.
        engine::Node* node = world.shell().layout().areas->createChild(QStringLiteral("Slot%1").arg(n));
        node->setActive(active);
        world.shell().loadingGojList.set(n, node);
        return node;
    }

    ExtrasWorld world;
    WindowOpeners* openers = nullptr;
};

TEST_F(OpenerTest, EachWindowOpensAndComesToTheFrontOfItsLayerUnderTheDialogs)
{
    struct Case {
        const char* opener;
        std::function<void(WindowOpeners&)> open;
        int slot;
        bool toFront;
        double scale;
    };
    // Seven windows move to the front of their layer, while the wheel and the egg game open where
    // they are. The first is the one that settles at 0.8 of its size instead of full size.
    const Case cases[] = {
        {"OpenTaiXiu", [](WindowOpeners& o) { o.OpenTaiXiu(); }, 27, true, 0.8},
        {"OpenFeast", [](WindowOpeners& o) { o.OpenFeast(); }, 37, true, 1},
        {"OpenMiniPocker", [](WindowOpeners& o) { o.OpenMiniPocker(); }, 33, true, 1},
        {"OpenMiniGame3X3", [](WindowOpeners& o) { o.OpenMiniGame3X3(); }, 38, true, 1},
        {"OpenUpDown", [](WindowOpeners& o) { o.OpenUpDown(); }, 22, true, 1},
        {"OpenSlotOneLine", [](WindowOpeners& o) { o.OpenSlotOneLine(); }, 39, true, 1},
        {"OpenZombieSlot", [](WindowOpeners& o) { o.OpenZombieSlot(); }, 36, true, 1},
        {"OpenLuckyWheel", [](WindowOpeners& o) { o.OpenLuckyWheel(); }, 20, false, 1},
        {"OpenEggBreak", [](WindowOpeners& o) { o.OpenEggBreak(); }, 25, false, 1},
    };
    engine::Node* layer = world.shell().miniGameLayer();
    ASSERT_NE(layer, nullptr);
    // A scene loaded after the shell draws above it until a window is opened.
    world.engine().root().createChild(QStringLiteral("TableScene"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        engine::Node* window = slot(c.slot);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->parent(), layer);
        window->setActive(false);
        // Read before opening, so a window that should stay where it is can be compared with its
        // own earlier place.
        const int placeBefore = window->siblingIndex();
        c.open(*openers);
        // Lets the opening pop finish, since the scale is compared with its end value.
        world.step(0.4);
        EXPECT_TRUE(window->activeSelf());
        EXPECT_NEAR(window->scale().x(), c.scale, 1e-6);
        // The front of a layer is its last child: with nine children that is index 8.
        const int expectedPlace = c.toFront ? layer->childCount() - 1 : placeBefore;
        EXPECT_EQ(window->siblingIndex(), expectedPlace) << (c.toFront ? "to the front" : "opened where it is");

        // Worked out afresh for every case, because opening a window moves nodes. The scene is
        // added once, so the first opening has to lift the shell above it and the later cases
        // check that it stays there.
        const QHash<const engine::Node*, int> order = drawOrder(world.engine().root());
        EXPECT_GT(order.value(world.shell().node()), order.value(world.engine().root().findChild(u"TableScene")))
            << "the shell is over the scene";
        // The dialogs must still draw after the window, so bringing a window to the front may not
        // carry it out of its own layer.
        for (int dialogSlot : {5, 10, 23, 42}) {
            EXPECT_LT(order.value(window), order.value(slot(dialogSlot))) << "under dialog slot " << dialogSlot;
        }
        if (c.toFront) {
            for (const auto& other : layer->children()) {
                if (other.get() != window) {
                    EXPECT_GT(order.value(window), order.value(other.get())) << other->name().toStdString();
                }
            }
        }
    }
}

TEST_F(OpenerTest, TaiXiuOpenedTwiceRestartsItsPopAndEndsAtFourFifths)
{
    engine::Node* window = slot(27);
    openers->OpenTaiXiu();
    world.step(0.2);
    openers->OpenTaiXiu();
    world.step(0.05);
    // Growing evenly from 0 to 0.8 in 0.4 s gives 0.8 * 0.05 / 0.4 = 0.1 here. Had the second call
    // not restarted the pop, it would be 0.25 s along, at about 0.5.
    EXPECT_NEAR(window->scale().x(), 0.1, 0.02) << "shrunk again first";
    world.step(0.35);
    EXPECT_NEAR(window->scale().x(), 0.8, 1e-6);
}

TEST_F(OpenerTest, FeastOpensWithItsListAtTheTop)
{
    engine::Node* window = slot(37);
    openers->OpenFeast();
    world.step(0.4);
    minigames::FeastControl* feast = minigames::FeastControl::instance();
    ASSERT_NE(feast, nullptr);
    // Position 0 is the bottom of the list and 1 the top. The check below makes sure the list
    // really moved away from the top, or the final one would hold without any reset.
    feast->list()->setVerticalNormalizedPosition(0);
    world.step(0.1);
    ASSERT_LT(feast->list()->verticalNormalizedPosition(), 0.5);
    // Closed first, so that the next call is a real opening and not a call on a window already
    // showing.
    window->setActive(false);
    openers->OpenFeast();
    world.step(0.1);
    EXPECT_NEAR(feast->list()->verticalNormalizedPosition(), 1, 1e-6);
}

TEST_F(OpenerTest, EventsButtonIsOnlyActivated)
{
    engine::Node* button = standIn(WindowOpeners::EventsButton, false);
    openers->openMiniEvents();
    // Checked without a step: the button must be active as soon as the call returns.
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(OpenerTest, RechargeAsksForTheLoginFirstThenMakesRoom)
{
    struct Case {
        const char* what;
        bool loggedIn;
        bool eventOpen;
        bool open;
        bool shortcut, events, window, loginForm; // afterwards
    };
    // Before login, opening and closing alike bring up the login form and touch nothing else. Once
    // logged in, opening hides the shortcut, and the events button too if events are running;
    // without events that button is left as it was.
    const Case cases[] = {
        {"open before login", false, true, true, true, true, false, true},
        {"close before login", false, true, false, true, true, false, true},
        {"open, events running", true, true, true, false, false, true, false},
        {"open, no events", true, false, true, false, true, true, false},
        {"close, events running", true, true, false, true, true, false, false},
        {"close, no events", true, false, false, true, true, false, false},
    };
    RechargeEntry* recharge = RechargeEntry::instance();
    ASSERT_NE(recharge, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* shortcut = standIn(RechargeEntry::FloatingShortcut, true);
        engine::Node* events = standIn(RechargeEntry::EventsButton, true);
        engine::Node* window = standIn(RechargeEntry::RechargeWindow, false);
        engine::Node* loginForm = slot(2) ? slot(2) : standIn(2, false);
        loginForm->setActive(false);
        // Application state is shared and keeps its values between cases, so both flags are set
        // every time.
        services::AppState::instance().isLoggedIn = c.loggedIn;
        services::AppState::instance().eventOpen = c.eventOpen;
        world.shell().rechargeSceneOpener(c.open);
        // The window opens partway through the backdrop's fade, between 0.2 and 0.3 s, so an
        // earlier look would miss it.
        world.step(0.3);
        EXPECT_EQ(shortcut->activeSelf(), c.shortcut);
        EXPECT_EQ(events->activeSelf(), c.events);
        EXPECT_EQ(window->activeSelf(), c.window);
        EXPECT_EQ(loginForm->activeSelf(), c.loginForm);
    }
}

TEST_F(OpenerTest, RechargeWithoutItsWindowShowsAStandInWhoseCloseBringsTheShortcutsBack)
{
    // The case depends on the slot being empty; with a window there the shell would have no need
    // of a placeholder.
    ASSERT_FALSE(world.shell().loadingGojList.has(RechargeEntry::RechargeWindow));
    engine::Node* shortcut = standIn(RechargeEntry::FloatingShortcut, true);
    // Without this the call would lead to the login form and not to the recharge panel.
    services::AppState::instance().isLoggedIn = true;
    world.shell().rechargeSceneOpener(true);
    world.step(0.3);
    EXPECT_FALSE(shortcut->activeSelf());
    engine::Node* panel = world.shell().layout().areas->findChild(u"Placeholder:NẠP TIỀN");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeSelf());
    // Presses the placeholder's own button, because closing it that way, and not through
    // rechargeSceneOpener(false), must also restore the shortcut.
    panel->findChild(u"Close")->getComponent<engine::Button>()->invoke();
    world.step(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(shortcut->activeSelf());
}

TEST_F(OpenerTest, RechargeBackdropFadesInOpensTheWindowAndFadesOut)
{
    engine::Node* window = standIn(RechargeEntry::RechargeWindow, false);
    engine::Node* backdrop = slot(RechargeEntry::RechargeBackdrop);
    ASSERT_NE(backdrop, nullptr);
    auto* picture = backdrop->getComponent<engine::Image>();
    RechargeEntry::instance()->showRecharge(true);
    EXPECT_TRUE(backdrop->activeSelf());
    // Before any step the backdrop is already active but fully see-through. It passes half opacity
    // by 0.2 s, the window appears by 0.3 s, and by 0.6 s the backdrop is clear again.
    EXPECT_EQ(picture->color().alpha(), 0);
    world.step(0.2);
    EXPECT_GT(picture->color().alphaF(), 0.5);
    EXPECT_FALSE(window->activeSelf());
    world.step(0.1);
    EXPECT_TRUE(window->activeSelf());
    world.step(0.3);
    EXPECT_EQ(picture->color().alpha(), 0);
    EXPECT_TRUE(backdrop->activeSelf()) << "stays, see-through";
}

TEST_F(OpenerTest, SettingsFeedbackOpensThePrivateMessagePanelToTheOperator)
{
    SettingsEntry::instance()->openSettingPanel();
    auto* settings = slot(payment::SettingControl::kSlot)->getComponent<payment::SettingControl>();
    ASSERT_NE(settings, nullptr);
    engine::Node* pmPanel = world.shell().loadingGojList[ChatBox::kPmPanelSlot];
    ASSERT_NE(pmPanel, nullptr);
    // Makes sure the panel is hidden beforehand, so that the feedback button is what brings it up.
    EXPECT_FALSE(pmPanel->activeInHierarchy());
    settings->layout().feedback->invoke();
    world.step(0.3);
    EXPECT_TRUE(pmPanel->activeInHierarchy());
}

TEST_F(OpenerTest, SettingsPanelReadsActsOnAndStoresTheSwitches)
{
    // Stored before the panel opens, since opening is when the switches are read. The background
    // music key is left unset and must read as off.
    engine::Preferences::setInt(QStringLiteral("mute"), 1);
    engine::Preferences::setInt(QStringLiteral("invite"), 1);
    SettingsEntry::instance()->openSettingPanel();
    engine::Node* panel = slot(payment::SettingControl::kSlot);
    ASSERT_NE(panel, nullptr);
    auto* settings = panel->getComponent<payment::SettingControl>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    const payment::SettingLayout& l = settings->layout();
    // The body starts 520 to the side and slides to 0 within the 0.3 s stepped below.
    EXPECT_EQ(l.body->position().x(), 520);
    EXPECT_TRUE(l.sound->isOn());
    EXPECT_FALSE(l.backgroundMusic->isOn());
    EXPECT_TRUE(l.invite->isOn());
    EXPECT_TRUE(world.shell().bandInvitation);
    world.step(0.3);
    EXPECT_NEAR(l.body->position().x(), 0, 1e-6);

    // The player flips background music off and invitations back on, and the effects switch.
    l.backgroundMusic->setIsOn(true);
    // This switch means "refuse invitations": on sets bandInvitation, so turning it off lets them
    // in again.
    l.invite->setIsOn(false);
    l.effects->setIsOn(true);
    // The switches mute when on, so turning on the music one sets the second mute flag and
    // disables background music at once, without waiting for the panel to close.
    EXPECT_TRUE(world.shell().mute[1]);
    EXPECT_FALSE(services::SoundManager::instance().isEnableBGM());
    EXPECT_FALSE(world.shell().bandInvitation);
    EXPECT_TRUE(settings->effectsFlag());
    EXPECT_EQ(engine::Preferences::getInt(QStringLiteral("mute_bg"), 0), 0) << "written only on close";
    // Two flips cancel out: sound was muted from the stored 1, so it ends muted and 1 is written
    // back on close.
    settings->changeSound();
    settings->changeSound();
    EXPECT_TRUE(settings->soundMuted());

    settings->Close();
    EXPECT_FALSE(panel->activeSelf());
    // The fallback of -1 is a value the panel does not store here, so a key that was not written
    // cannot pass for a 0 or a 1.
    EXPECT_EQ(engine::Preferences::getInt(QStringLiteral("mute"), -1), 1);
    EXPECT_EQ(engine::Preferences::getInt(QStringLiteral("mute_bg"), -1), 1);
    EXPECT_EQ(engine::Preferences::getInt(QStringLiteral("invite"), -1), 0);
    // The sound manager is a shared instance, so music is enabled again for whatever runs after
    // this test.
    services::SoundManager::instance().setIsEnableBGM(true);
}

TEST_F(OpenerTest, ChangeSoundSetsOneFlagAndWritesNoPreference)
{
    SettingsEntry* settings = SettingsEntry::instance();
    world.shell().mute = {false, false};
    settings->ChangeSound(1, true);
    EXPECT_EQ(world.shell().mute, (std::array<bool, 2>{false, true}));
    settings->ChangeSound(0, true);
    // Indexes other than 0 and 1 are ignored. Both flags are true by now, so if 2 or -1 were
    // wrapped or cut to a valid index, the false would show up in the comparison.
    settings->ChangeSound(2, false);
    settings->ChangeSound(-1, false);
    EXPECT_EQ(world.shell().mute, (std::array<bool, 2>{true, true}));
    EXPECT_FALSE(engine::Preferences::hasKey(QStringLiteral("mute_bg")));
    // Despite its name, this sets the target frame rate.
    settings->changeVisibility(30);
    EXPECT_EQ(settings->targetFrameRate(), 30);
}

TEST_F(OpenerTest, VipButtonFollowsTheServer)
{
    ASSERT_TRUE(world.connect());
    struct Case {
        qint32 flag;
        QString caption;
        bool shown;
    };
    // Zero hides the button and other values, negative ones included, show it. The caption is
    // taken over in both cases, so it changes even while the button is hidden.
    const Case cases[] = {{1, QStringLiteral("VIP <b>x2</b>"), true}, {0, QStringLiteral("Ẩn"), false},
                          {-7, QStringLiteral("Hiện"), true}};
    const quint16 code = codeOf("ACTIVE_BUTTON.SHOW");
    engine::Node* button = slot(SettingsEntry::VipButton);
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The reply is a big-endian 32-bit flag, a 16-bit count of UTF-16 units, then two bytes
        // for each unit. The first caption has 13 units, so its fields take 4 + 2 + 26 = 32 bytes.
        QByteArray fields(4, '\0');
        qToBigEndian(c.flag, fields.data());
        fields.append(char(c.caption.size() >> 8)).append(char(c.caption.size() & 0xFF));
        for (QChar ch : c.caption)
            fields.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xFF));
        // Set up before the request goes out, so the server has its answer ready when the frame
        // arrives.
        world.server().expect(code, testsupport::replySuccess(fields));
        SettingsEntry::instance()->checkVipButton();
        // Tells that the server has received the request, which is not yet the client having
        // handled the reply.
        ASSERT_TRUE(world.stepUntil([&] { return world.server().pendingExpectations() == 0; }));
        // The condition stays false on purpose, so this runs its full 100 ms and gives the reply
        // time to cross the socket. Its result is of no interest.
        world.stepUntil([] { return false; }, 100);
        EXPECT_EQ(world.shell().ldTextList[SettingsEntry::kVipCaption]->shownText(), c.caption);
        EXPECT_EQ(button->activeSelf(), c.shown);
    }
}

TEST_F(OpenerTest, LogoutStartsAgainFromMainWithoutTheConnection)
{
    ASSERT_TRUE(world.connect());
    services::AppState::instance().isLoggedIn = true;
    // Kept for comparing addresses and not to be used after the logout, when the shell it points
    // to may be gone.
    LoadingControl* before = &world.shell();
    SettingsEntry::instance()->openSettingPanel();
    slot(payment::SettingControl::kSlot)->getComponent<payment::SettingControl>()->logout();
    // Closing the connection and clearing the login happen within logout() itself, while the new
    // shell needs the step below before it can be looked for.
    EXPECT_FALSE(net::ServerConnection::connected());
    EXPECT_FALSE(services::AppState::instance().isLoggedIn);
    world.step(0.1);
    ASSERT_NE(LoadingControl::instance(), nullptr);
    EXPECT_NE(LoadingControl::instance(), before);
    EXPECT_NE(WindowOpeners::instance(), nullptr) << "the new shell has its own openers";
}

} // namespace
} // namespace entry::test
