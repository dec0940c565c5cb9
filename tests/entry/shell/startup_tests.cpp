// The shell's start-up, its single instance across scene loads, its registries and its
// place above every other panel.
#include "core/net/shell_port.h"
#include "core/services/sound_manager.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/loading_ui_panel.h"
#include "entry/shell_settings.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

#include <optional>

namespace entry::test {

using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// What the world looked like when the push service was started.
struct AtPushStart {
    // Each field is a copy taken inside the push service's begin call, because start-up goes on in
    // the same frame and changes some of these values before the test can look.
    bool spinnerShown;
    bool bonusPanelShown;
    bool startLayerShown;
    QString pendingScene;
    bool music;
};

// Checks the order of start-up from the inside: the probe takes a snapshot halfway through the
// frame, and the same values are read again once the frame is over. A step that belongs after the
// push service must still look undone in the snapshot.
TEST(ShellStartUpTest, RunsInOrderOnce)
{
    ShellWorld world(ShellWorld::Start::Later);
    LoadingControl& shell = world.shell();
    EXPECT_TRUE(shell.layout().processing->activeSelf()) << "the spinner starts shown";
    EXPECT_TRUE(shell.layout().vuaBaiDepPanel->activeSelf());
    EXPECT_FALSE(shell.loadingGojList[31]->activeSelf());
    // The preference says muted while the sound manager says on. The two disagree on purpose: the
    // snapshot must still see music on, and the check after the frame must see it off, which
    // proves the preference was read in between.
    engine::Preferences::setInt(QStringLiteral("mute"), 1);
    services::SoundManager::instance().setIsEnableMusic(true);

    // Stays empty if begin is never called, so a missing call is told apart from a snapshot whose
    // flags are all false.
    std::optional<AtPushStart> seen;
    world.push().setProbe([&](const QString& call) {
        // The probe hears the later calls too. Only begin may fill the snapshot, or endSetUp would
        // overwrite it with a later state.
        if (call.startsWith(u"begin "))
            seen = AtPushStart{shell.layout().processing->activeSelf(), shell.layout().vuaBaiDepPanel->activeSelf(),
                               shell.loadingGojList[31]->activeSelf(), world.engine().scenes().pendingScene(),
                               services::SoundManager::instance().isEnableMusic()};
    });
    world.runStart();

    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->spinnerShown) << "1. the spinner is hidden first";
    EXPECT_FALSE(seen->bonusPanelShown) << "2. then the bonus panel";
    EXPECT_TRUE(seen->startLayerShown) << "3. slot 31 is shown before the push service starts";
    EXPECT_TRUE(seen->pendingScene.isEmpty()) << "5. the lobby is asked for after the push service";
    EXPECT_TRUE(seen->music) << "6, 7. the sound switches are read last";
    // The whole list is compared, so an extra, missing or reordered call fails. The id is the one
    // used when no test has set another.
    EXPECT_EQ(world.push().calls(), (QStringList{QStringLiteral("begin 5a1d7e03-b6c9-4e2f-9d70-3c18ab2e6f45"),
                                                 QStringLiteral("endSetUp"), QStringLiteral("inFocus notification")}));
    EXPECT_TRUE(world.push().openNotification(QStringLiteral("{}"))) << "a handler that does nothing";
    EXPECT_FALSE(services::SoundManager::instance().isEnableMusic());
    EXPECT_EQ(world.engine().scenes().activeScene(), QStringLiteral("Lobby")) << "loaded at the end of that frame";

    // More frames after the first one: a start-up that ran again would add to the three recorded
    // calls.
    world.step(0.1);
    EXPECT_EQ(world.push().calls().size(), 3) << "start-up runs once";
    EXPECT_EQ(world.engine().root().children().back().get(), shell.node()) << "the shell stays over the lobby";
}

TEST(ShellStartUpTest, PushApplicationIdIsASetting)
{
    ShellWorld world(ShellWorld::Start::Later);
    // Must come before runStart(), since the id is handed over in the begin call of the first
    // frame.
    ShellSettings::setPushApplicationId(QStringLiteral("operator-app"));
    world.runStart();
    EXPECT_EQ(world.push().calls().value(0), QStringLiteral("begin operator-app"));
}

// Two readings of one preference are compared. The mute flag is true only for 1, while the sound
// switch is on only for 0 or a missing key, so 2 gives a false flag and a switch that is off as
// well.
TEST(ShellStartUpTest, SoundSwitchesFromThePreferences)
{
    struct Row {
        // An empty optional means the key is not written at all, which is a different case from
        // writing 0 even though both give the same result.
        std::optional<int> mute;
        std::optional<int> muteBackground;
        bool mute0, mute1, music, background;
    };
    const Row rows[] = {
        {std::nullopt, std::nullopt, false, false, true, true},
        {1, 0, true, false, false, true},
        {0, 1, false, true, true, false},
        // 2 is not "muted", yet only 0 switches the sound on.
        {2, 2, false, false, false, false},
    };
    for (const Row& row : rows) {
        // A missing key is printed as -1, a value that no row stores.
        SCOPED_TRACE(testing::Message() << "mute " << row.mute.value_or(-1) << ", mute_bg " << row.muteBackground.value_or(-1));
        // Start-up runs once in a world, so each row needs its own, with the preferences written
        // before the first frame reads them.
        ShellWorld world(ShellWorld::Start::Later);
        if (row.mute)
            engine::Preferences::setInt(QStringLiteral("mute"), *row.mute);
        if (row.muteBackground)
            engine::Preferences::setInt(QStringLiteral("mute_bg"), *row.muteBackground);
        world.runStart();
        EXPECT_EQ(world.shell().mute[0], row.mute0);
        EXPECT_EQ(world.shell().mute[1], row.mute1);
        EXPECT_EQ(services::SoundManager::instance().isEnableMusic(), row.music);
        EXPECT_EQ(services::SoundManager::instance().isEnableBGM(), row.background);
    }
    // The sound manager is a single instance that outlives the worlds, and the last row leaves
    // both switches off. Turning them on keeps that from reaching the tests that run next.
    services::SoundManager::instance().setIsEnableMusic(true);
    services::SoundManager::instance().setIsEnableBGM(true);
}

// The first shell is given a state that a fresh one would not have, a running counter and an open
// message. Finding both after each load shows that the same shell survived, not just that one
// exists.
TEST(ShellStartUpTest, OneShellAcrossTwoSceneLoads)
{
    ShellWorld world;
    LoadingControl* first = &world.shell();
    // Any value from zero up is a running count. Starting at 4 lets the loop tell a count that
    // went on from one that was set back to zero.
    first->setSilenceCounter(4);
    first->showError(QStringLiteral("vẫn mở"));
    LoadingUIPanel* cover = LoadingUIPanel::instance();
    ASSERT_NE(cover, nullptr);

    // "Main" again builds a second shell, which destroys itself; then another scene.
    for (const char* scene : {"Main", "TableList"}) {
        SCOPED_TRACE(scene);
        world.loadScene(QString::fromLatin1(scene));
        world.step(0.1);
        EXPECT_EQ(LoadingControl::instance(), first);
        EXPECT_EQ(net::shellPort(), first);
        // The cover has its own instance pointer, which the short-lived second shell must not take
        // over or clear.
        EXPECT_EQ(LoadingUIPanel::instance(), cover);
        EXPECT_EQ(world.shellCount(), 1);
        EXPECT_EQ(shownDialogs(*first), (QList<Shown>{{QStringLiteral("error"), QStringLiteral("vẫn mở")}}));
        EXPECT_GT(first->silenceCounter(), 4) << "its watchdog keeps counting";
        // Scene content goes under the same root, so the shell has to be the last child again
        // after each load to stay on top.
        EXPECT_EQ(world.engine().root().children().back().get(), first->node());
    }
    // The three calls are those of the first shell's start. A second start would have raised the
    // number.
    EXPECT_EQ(world.push().calls().size(), 3) << "the second shell started nothing";
    EXPECT_EQ(world.engine().scenes().activeScene(), QStringLiteral("TableList"));
}

// The numbered lists and the named layout must point at the same objects. Slots are fixed numbers,
// so moving a panel to another slot without changing its users would show or hide the wrong one.
TEST(ShellStartUpTest, RegistriesHoldTheShellsOwnPanels)
{
    ShellWorld world;
    LoadingControl& shell = world.shell();
    const ShellLayout& l = shell.layout();
    const struct {
        int slot;
        const engine::Node* node;
    } panels[] = {
        {5, l.errorPanel},
        {23, l.errorPanel2},
        {10, l.disconnectPanel},
        {31, l.startLayer},
        {42, l.checkVerPanel},
        {43, l.checkVerPanel2},
        {40, l.checkVerUpdate->node()},
        {41, l.checkVerUpdate2->node()},
        {44, l.checkVerClose->node()},
        {45, l.checkVerClose2->node()},
    };
    for (const auto& p : panels)
        EXPECT_EQ(shell.loadingGojList[p.slot], p.node) << "loadingGojList " << p.slot;
    const struct {
        int slot;
        const engine::Text* text;
    } texts[] = {{0, l.errorText}, {12, l.errorText2}, {11, l.questionText}, {15, l.checkVerText}, {16, l.checkVerText2}};
    for (const auto& t : texts)
        EXPECT_EQ(shell.ldTextList[t.slot], t.text) << "ldTextList " << t.slot;
    EXPECT_EQ(shell.ldBtns[1], l.questionButton);
    // Walks two levels up from the button, so a wrapper node added or removed between the button
    // and its dialog breaks this.
    EXPECT_EQ(shell.ldBtns[1]->node()->parent()->parent(), l.questionDialog) << "the dialog is the grandparent";
    EXPECT_TRUE(shell.ldColorList[0].isValid());
    EXPECT_EQ(shell.ldSpriteList[0], shell.avatarLoadingSprite());
    EXPECT_EQ(shell.ldSpriteList[1], shell.avatarFallbackSprite());
    // Without this, both checks above would also pass if the two slots held one and the same
    // sprite.
    EXPECT_NE(shell.ldSpriteList[0], shell.ldSpriteList[1]);
    EXPECT_FALSE(shell.ldSpriteList[0].isEmpty());
}

// Later siblings draw on top: mini-game windows, then the other areas, then the dialogs, the
// spinner and the disconnect panel.
TEST(ShellStartUpTest, DialogsDrawAboveEveryOtherPanel)
{
    ShellWorld world;
    const ShellLayout& l = world.shell().layout();
    const engine::Node* dialogs = l.errorPanel->parent();
    // Sibling indices can be compared only under one parent, so the parents are checked before the
    // order is.
    ASSERT_EQ(dialogs->parent(), world.shell().node());
    EXPECT_EQ(l.miniGames->parent(), world.shell().node());
    EXPECT_EQ(l.areas->parent(), world.shell().node());
    // Listed from bottom to top. A failure at layer 3, for example, means that the areas at index
    // 2 are not below the dialogs at index 3.
    const QList<int> order = {l.loadingCover->siblingIndex(), l.miniGames->siblingIndex(), l.areas->siblingIndex(),
                              dialogs->siblingIndex(), l.processing->siblingIndex(), l.disconnectPanel->siblingIndex()};
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(order[i - 1], order[i]) << "layer " << i;
    // Stricter than the chain above: a child that is not in the list may not lie over the
    // disconnect panel either.
    EXPECT_EQ(l.disconnectPanel->siblingIndex(), world.shell().node()->childCount() - 1);
    // The dialogs share one parent, so the position of that parent settles the layer for them all.
    for (const engine::Node* dialog : {l.errorPanel2, l.checkVerPanel, l.checkVerPanel2, l.confirmDialog, l.blackPanel,
                                       l.questionDialog})
        EXPECT_EQ(dialog->parent(), dialogs) << dialog->name().toStdString();
}

TEST(ShellStartUpTest, ChatConstantsAndQuickMessages)
{
    EXPECT_EQ(LoadingControl::CHANNEL_GENERAL, 1);
    EXPECT_EQ(LoadingControl::CHANNEL_TABLE, 4);
    EXPECT_EQ(LoadingControl::CHANNEL_PRIVATE, 5);
    EXPECT_EQ(LoadingControl::CHANNEL_GROUP, 0);
    EXPECT_EQ(LoadingControl::TYPE_EMOTICON, 1);
    EXPECT_EQ(LoadingControl::TYPE_QUICK_MESSAGE, 2);

    // Three samples from each list of eight pin its start, its sixth place and its end, which
    // catches a shifted or shortened list without repeating every phrase.
    const struct {
        const char* key;
        const char* first;
        const char* sixth;
        const char* last;
    } rows[] = {
        {"1", "Xin chào", "Tha cho em", "Tưởng thế nào"},
        {"xocdia", "Chẵn nè!", "Đỏ quá đi :v", "Chia buồn với các chú"},
        {"maubinh", "Vãi xoài", "Sập 3 chi", "Đời quá đen"},
        {"0", "Ù này", "Cho thì ăn", "Đánh nhanh đê"},
        {"xito", "Úp nhanh còn kịp", "Ngon thì zô", "Đen đừng hỏi"},
        {"blackjack", "Còn non lắm", "Đời quá đen", "Đủ 21, hốt tiền rồi"},
        {"chan", "Bình tĩnh", "Nhất đi nhì ù", "Đánh nhanh đê"},
        {"poker", "Úp nhanh còn kịp", "Ngon thì zdô", "Đen đừng hỏi"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const QStringList phrases = LoadingControl::quickMessages(QString::fromUtf8(row.key));
        // Stops the test here on a wrong size, because the reads at index 5 and at the ends need
        // the entries to exist.
        ASSERT_EQ(phrases.size(), 8);
        EXPECT_EQ(phrases.first(), QString::fromUtf8(row.first));
        EXPECT_EQ(phrases.at(5), QString::fromUtf8(row.sixth));
        EXPECT_EQ(phrases.last(), QString::fromUtf8(row.last));
        // removeDuplicates() edits the list in place and returns how many entries it dropped, so
        // it works on a copy and 0 means that all eight differ.
        QStringList unique = phrases;
        EXPECT_EQ(unique.removeDuplicates(), 0);
    }
    QStringList xito = LoadingControl::quickMessages(QStringLiteral("xito"));
    QStringList poker = LoadingControl::quickMessages(QStringLiteral("poker"));
    // Index 5 is the sixth phrase. With it gone from both, the other seven must match in content
    // and in order.
    xito.removeAt(5);
    poker.removeAt(5);
    EXPECT_EQ(xito, poker) << "the two differ only in their sixth phrase";
    // A key without phrases gives an empty list, not the phrases of some default game.
    EXPECT_TRUE(LoadingControl::quickMessages(QStringLiteral("Slot")).isEmpty());
}

} // namespace
} // namespace entry::test
