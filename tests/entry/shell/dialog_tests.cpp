// The shared dialogs: their texts, their two orientations, the confirm dialog and its
// animations, the spinner, and the not-enough-chips message.
#include "core/services/shell_dialogs.h"
#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/dialog_anim.h"
#include "entry/table_registry.h"
#include "entry/screen_orientation.h"
#include "entry/verification_offer.h"
#include "tests/entry/chat/chat_table_recorder.h"
#include "tests/support/shell_world.h"

#include <gtest/gtest.h>

namespace entry::test {

using testsupport::ShellWorld;
using testsupport::Shown;
using testsupport::shownDialogs;
namespace {

// Opens the shell's shared dialogs through Utils and LoadingControl, then reads back panels, texts
// and captions, partly by slot number in the shell's lists and partly by name in ShellLayout.
// Buttons are invoked directly, and the world is stepped 0.3 s where an animation has to end
// first. The tests with a table of rows build a fresh ShellWorld for each row, so no dialog stays
// open into the next. The not-enough-chips tests also pass through AppState, which holds the
// pending message and the current game key, and TableRegistry, which holds the tables to flag. A
// button without a caption reads as an empty string here, so it fails a comparison instead of
// crashing.
QString caption(const engine::Button* button)
{
    return button->caption() ? button->caption()->text() : QString();
}

TEST(ShellDialogTest, ErrorDialogFollowsTheOrientation)
{
    // Only LandscapeLeft uses the first error dialog; the other three orientations, LandscapeRight
    // included, share the second. A disconnect gets the same panel in both orientations tried.
    const struct {
        ScreenOrientation orientation;
        bool disconnect;
        const char* dialog;
        int panelSlot;
        int textSlot; // -1: no text is written
    } rows[] = {
        {ScreenOrientation::LandscapeLeft, false, "error", 5, 0},
        {ScreenOrientation::LandscapeRight, false, "error2", 23, 12},
        {ScreenOrientation::Portrait, false, "error2", 23, 12},
        {ScreenOrientation::PortraitUpsideDown, false, "error2", 23, 12},
        {ScreenOrientation::LandscapeLeft, true, "disconnect", 10, -1},
        {ScreenOrientation::Portrait, true, "disconnect", 10, -1},
    };
    const QString text = QStringLiteral("Phòng đã đầy");
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.orientation) << " " << row.dialog);
        ShellWorld world;
        LoadingControl& shell = world.shell();
        screen::setOrientation(row.orientation);
        // The spinner is already up when the error arrives, and the list of shown dialogs must
        // still hold exactly one entry.
        shell.showProcessing(true);
        Utils::ShowError(text, row.disconnect);
        // A disconnect row passes a text as well, but the panel must keep its own fixed one.
        const QString shownText =
            row.textSlot >= 0 ? text : QStringLiteral("Mất kết nối, vui lòng thử lại.");
        EXPECT_EQ(shownDialogs(shell), (QList<Shown>{{QString::fromLatin1(row.dialog), shownText}}));
        EXPECT_TRUE(shell.loadingGojList[row.panelSlot]->activeSelf());
        if (row.textSlot >= 0) {
            EXPECT_EQ(shell.ldTextList[row.textSlot]->text(), text);
        }
        // Slots 0 and 12 belong to the two error dialogs. The one a row does not use must stay
        // empty, and in a disconnect row, where textSlot is -1, both must.
        for (int other : {0, 12}) {
            if (other != row.textSlot) {
                EXPECT_TRUE(shell.ldTextList[other]->text().isEmpty()) << "text slot " << other;
            }
        }
    }
}

// Each text-taking dialog: its text slot, its panel slot, its pop from nothing, and the
// button that closes it.
TEST(ShellDialogTest, EachDialogShowsItsTextAndClosesByItsButton)
{
    using Show = void (LoadingControl::*)(const QString&);
    // Pointers to members let one loop drive four dialogs: show names the method that opens the
    // dialog, closeButton the layout's field for the button that closes it.
    const struct {
        const char* name;
        Show show;
        int panelSlot;
        int textSlot;
        engine::Button* ShellLayout::*closeButton;
        const char* closeCaption;
    } rows[] = {
        {"showError", &LoadingControl::showError, 5, 0, &ShellLayout::errorOk, "OK"},
        {"showError2", &LoadingControl::showError2, 23, 12, &ShellLayout::errorOk2, "OK"},
        {"showCheckVer", &LoadingControl::showCheckVer, 42, 15, &ShellLayout::checkVerClose, "Đóng"},
        {"showCheckVer2", &LoadingControl::showCheckVer2, 43, 16, &ShellLayout::checkVerClose2, "Đóng"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShellWorld world;
        LoadingControl& shell = world.shell();
        engine::Node* panel = shell.loadingGojList[row.panelSlot];
        (shell.*row.show)(QStringLiteral("Đã có phiên bản mới, vui lòng cập nhật"));
        EXPECT_TRUE(panel->activeSelf());
        // The scale is read before any step, at the very start of the pop; 0.3 s later it has to
        // be exactly 1.
        EXPECT_DOUBLE_EQ(panel->scale().x(), 0.0) << "it pops from nothing";
        world.step(0.3);
        EXPECT_DOUBLE_EQ(panel->scale().x(), 1.0);
        EXPECT_EQ(shell.ldTextList[row.textSlot]->shownText(), QStringLiteral("Đã có phiên bản mới, vui lòng cập nhật"));

        // A second text restarts the pop and replaces the first.
        (shell.*row.show)(QStringLiteral("<b>Bảo trì</b>"));
        // The panel was at full scale a moment ago, so a zero here means the pop began again and
        // did not just carry on.
        EXPECT_DOUBLE_EQ(panel->scale().x(), 0.0);
        EXPECT_EQ(shell.ldTextList[row.textSlot]->shownText(), QStringLiteral("<b>Bảo trì</b>")) << "drawn literally";
        world.step(0.3);

        engine::Button* close = shell.layout().*row.closeButton;
        EXPECT_EQ(caption(close), QString::fromUtf8(row.closeCaption));
        close->invoke();
        EXPECT_TRUE(panel->activeSelf()) << "it pops out first";
        world.step(0.3);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(shownDialogs(shell).isEmpty());
    }
}

TEST(ShellDialogTest, FixedTexts)
{
    ShellWorld world;
    const ShellLayout& l = world.shell().layout();
    // No dialog is opened in this test, so these texts and captions must already be there once the
    // shell is built.
    EXPECT_EQ(l.disconnectText->text(), QStringLiteral("Mất kết nối, vui lòng thử lại."));
    EXPECT_EQ(caption(l.disconnectButton), QStringLiteral("Thử lại"));
    EXPECT_EQ(caption(l.checkVerUpdate), QStringLiteral("Cập nhật"));
    EXPECT_EQ(caption(l.checkVerUpdate2), QStringLiteral("Cập nhật"));
    EXPECT_EQ(l.checkVerUpdate->onClickCount(), 0) << "the lobby binds the update action";
    EXPECT_EQ(caption(l.confirmClose), QStringLiteral("Đóng"));
    for (const engine::Text* t : {l.errorText, l.errorText2, l.checkVerText, l.checkVerText2, l.confirmText,
                                  l.questionText})
        EXPECT_FALSE(t->richText()) << "server texts are never markup";
}

TEST(ShellDialogTest, ConfirmDialogRunsOnlyItsLastOpenersActionAndAnimates)
{
    ShellWorld world;
    LoadingControl& shell = world.shell();
    const ShellLayout& l = shell.layout();
    int first = 0;
    int second = 0;
    shell.showConfirmDialog(QStringLiteral("Một"), [&first] { ++first; });
    // The second dialog opens over the first without a close in between, the case where an older
    // action could be left on the button.
    shell.showConfirmDialog(QStringLiteral("Hai"), [&second] { ++second; });
    EXPECT_TRUE(l.blackPanel->activeSelf());
    EXPECT_TRUE(l.confirmDialogAnim->isPlaying()) << "DialogAnim";
    // The animation has only just begun, so the opacity is near zero; the check leaves a small
    // margin instead of asking for exactly 0.
    EXPECT_LT(l.confirmDialog->opacity(), 0.01);
    world.step(0.3);
    EXPECT_FALSE(l.confirmDialogAnim->isPlaying());
    EXPECT_DOUBLE_EQ(l.confirmDialog->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(l.confirmDialog->scale().x(), 1.0);
    EXPECT_EQ(l.confirmText->text(), QStringLiteral("Hai"));
    l.btnDoConfirm->invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A single handler shows that the second opening replaced the first action. Had it been added,
    // one press would have run both.
    EXPECT_EQ(l.btnDoConfirm->onClickCount(), 1);

    shell.closeConfirmDialog();
    EXPECT_FALSE(l.blackPanel->activeSelf()) << "the backdrop goes at once";
    EXPECT_TRUE(l.confirmDialog->activeSelf()) << "DialogAnimRollBack plays first";
    world.step(0.3);
    EXPECT_FALSE(l.confirmDialog->activeSelf());
    // This second close comes after the first has played out, and it must not bring the dialog
    // back, even for the length of an animation.
    shell.closeConfirmDialog();
    EXPECT_FALSE(l.confirmDialog->activeSelf()) << "closing a closed dialog keeps it closed";
    // An unknown animation name is answered with false.
    EXPECT_FALSE(l.confirmDialogAnim->play(QStringLiteral("NoSuchAnim")));
}

TEST(ShellDialogTest, NotEnoughMoneyOffersThePhoneVerification)
{
    ShellWorld world;
    LoadingControl& shell = world.shell();
    const ShellLayout& l = shell.layout();
    services::AppState& state = services::AppState::instance();
    // An older pending message is planted so that the check below can see it cleared when the
    // dialog opens.
    state.pendingNotEnoughChip = QStringLiteral("còn chờ");
    state.myUserId = 42;

    shell._showNotEnoughMoney(QStringLiteral("Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền"));
    EXPECT_EQ(caption(l.btnDoConfirm), QStringLiteral("OK"));
    EXPECT_TRUE(state.pendingNotEnoughChip.isEmpty());
    EXPECT_TRUE(l.blackPanel->activeSelf());
    EXPECT_EQ(l.confirmText->text(), QStringLiteral("Bạn không đủ Gold để chơi tiếp. Vui lòng nạp thêm tiền"));
    world.step(0.3);

    // No phone is verified: the confirm dialog turns into the verification offer.
    l.btnDoConfirm->invoke();
    // The press changes the very dialog it came from: the offer takes over its text and the
    // button's action. Nothing is handed to the opener until the button is pressed a second time.
    EXPECT_EQ(l.confirmText->text(), VerificationOffer::text());
    EXPECT_TRUE(world.opener().opened().isEmpty());
    world.step(0.3);
    l.btnDoConfirm->invoke();
    EXPECT_TRUE(state.activationRequested);
    ASSERT_EQ(world.opener().opened().size(), 1);
    EXPECT_EQ(world.opener().opened().first().scheme(), QStringLiteral("sms"));
    // The user id set above ends the message: 42 gives a query ending in a space and 42.
    EXPECT_TRUE(world.opener().opened().first().query().endsWith(QStringLiteral(" 42")));
    EXPECT_FALSE(l.blackPanel->activeSelf());
}

TEST(ShellDialogTest, NotEnoughMoneyWithHooks)
{
    // The phone number decides the path. An empty one calls the offer hook once and leaves
    // recharge untouched; a set one skips the offer and calls the recharge hook once with true.
    const struct {
        const char* name;
        const char* verifiedPhone;
        int offers;
        QList<bool> recharge;
    } rows[] = {
        {"the lobby's offer", "", 1, {}},
        {"a verified phone goes to the recharge screen", "0900000000", 0, {true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShellWorld world;
        LoadingControl& shell = world.shell();
        int offers = 0;
        QList<bool> recharge;
        shell.phoneVerificationOffer = [&offers] { ++offers; };
        shell.rechargeSceneOpener = [&recharge](bool open) { recharge.append(open); };
        services::AppState::instance().verifiedPhone = QString::fromLatin1(row.verifiedPhone);
        shell._showNotEnoughMoney(QStringLiteral("Hết tiền"));
        world.step(0.3);
        shell.layout().btnDoConfirm->invoke();
        EXPECT_EQ(offers, row.offers);
        EXPECT_EQ(recharge, row.recharge);
        // The backdrop stays up after the offer hook, as nothing in that hook closes the dialog,
        // while the way to the recharge screen takes it down.
        EXPECT_EQ(shell.layout().blackPanel->activeSelf(), row.recharge.isEmpty());
    }
}

// The game key each controller registers under.
QString keyOf(const QString& controller)
{
    // The keys are tried in this order and the first match wins, so a controller listed under
    // several keys gets the earliest of them.
    for (const char* key : {"1", "xocdia", "maubinh", "0", "xito", "blackjack", "chan", "poker"})
        if (TableRegistry::controllersOf(QString::fromLatin1(key)).contains(controller))
            return QString::fromLatin1(key);
    // A controller found under none of the keys gives an empty string, and the test below then
    // registers it under that.
    return {};
}

// The message waits for the table list; the game's controllers of the current key learn to
// leave after the match.
TEST(ShellDialogTest, NotEnoughChipStoresTheMessageAndFlagsTheTable)
{
    // The flagged names are compared in order. In the third row TLMNControler is registered first,
    // yet BoardManager is flagged first, so the order does not follow registration. XiToController
    // is left alone there, as its table belongs to another game. An empty key and poker flag
    // nothing, even with tables registered.
    const struct {
        const char* key;
        QStringList registered;
        QStringList flagged;
    } rows[] = {
        {"", {"TLMNControler"}, {}},
        {"poker", {"TLMNControler", "XiToController", "PokerController"}, {}},
        {"1", {"TLMNControler", "BoardManager", "XiToController"}, {"BoardManager", "TLMNControler"}},
        {"1", {"TLMNControler"}, {"TLMNControler"}},
        {"maubinh", {"MauBinhController", "TLMNControler"}, {"MauBinhController"}},
        {"xocdia", {"XocDiaControler"}, {"XocDiaControler"}},
        {"0", {"PhomController"}, {"PhomController"}},
        {"xito", {"XiToController"}, {"XiToController"}},
        {"blackjack", {"XiDachController"}, {"XiDachController"}},
        {"chan", {"ChanController", "PhomController"}, {"ChanController"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        ShellWorld world;
        QStringList journal;
        QList<RecordingTable*> tables;
        for (const QString& controller : row.registered) {
            // The node is named after its controller, which lets the last loop look a table up in
            // row.flagged by its node's name.
            engine::Node* node = world.engine().root().createChild(controller);
            tables.append(node->addComponent<RecordingTable>(controller, &journal));
            TableRegistry::instance().add(keyOf(controller), controller, tables.back());
        }
        services::AppState::instance().currentGameKey = QString::fromLatin1(row.key);

        world.shell().notEnoughChip(QStringLiteral("Bạn không được vào chơi do không đủ Gold"));
        EXPECT_EQ(services::AppState::instance().pendingNotEnoughChip,
                  QStringLiteral("Bạn không được vào chơi do không đủ Gold"));
        QStringList flagged;
        // The first word of a journal line is the table's name. A table flagged twice would appear
        // twice and fail the comparison.
        for (const QString& line : journal)
            flagged.append(line.section(u' ', 0, 0));
        EXPECT_EQ(flagged, row.flagged);
        // This looks at the tables themselves, including those that must not have been told to
        // leave.
        for (RecordingTable* table : tables)
            EXPECT_EQ(table->regQuit(), row.flagged.contains(table->node()->name()));
        EXPECT_EQ(shownDialogs(world.shell()), (QList<Shown>{{QStringLiteral("notEnoughChip"),
                                                              QStringLiteral("Bạn không được vào chơi do không đủ Gold")}}))
            << "no dialog is shown now: the message waits for the table list";
    }
}

TEST(ShellDialogTest, AGoneControllerIsNotFlagged)
{
    // The node is tried in two states: destroy() called with no frame run since, and one frame
    // later, when it is really gone.
    for (const bool deferred : {true, false}) {
        SCOPED_TRACE(deferred ? "being destroyed" : "destroyed");
        ShellWorld world;
        QStringList journal;
        engine::Node* node = world.engine().root().createChild(QStringLiteral("Table"));
        // The key is the one made current below, so a living table would be flagged here, as the
        // row for key 0 in the previous test shows.
        TableRegistry::instance().add(QStringLiteral("0"), QStringLiteral("PhomController"),
                                      node->addComponent<RecordingTable>(QStringLiteral("Phom"), &journal));
        node->destroy();
        if (!deferred)
            world.step(1.0 / 60);
        services::AppState::instance().currentGameKey = QStringLiteral("0");
        world.shell().notEnoughChip(QStringLiteral("không đủ Gold"));
        EXPECT_TRUE(journal.isEmpty()) << journal.join(u',').toStdString();
        if (!deferred) {
            // The registry has to be empty only after the frame has run. Before that, the test
            // asks just that the dying table is not flagged.
            EXPECT_TRUE(TableRegistry::instance().tablesOf(QStringLiteral("0")).empty());
        }
    }
}

TEST(ShellDialogTest, SpinnerQuestionAndBlackPanel)
{
    ShellWorld world;
    LoadingControl& shell = world.shell();
    const ShellLayout& l = shell.layout();
    EXPECT_FALSE(l.processing->activeSelf());
    shell.showProcessing(false);
    EXPECT_FALSE(l.processing->activeSelf()) << "hiding a hidden spinner changes nothing";
    shell.showProcessing(true);
    // The angle is read after the spinner is shown and before time moves on, so the difference can
    // only come from the 0.2 s step.
    const double turned = l.spinner->rotation();
    world.step(0.2);
    EXPECT_NE(l.spinner->rotation(), turned) << "it turns";

    shell.showBlackPanel(true);
    EXPECT_FALSE(l.blackPanel->activeSelf()) << "showBlackPanel has no effect";

    int yes = 0;
    Utils::ShowQuestion(QStringLiteral("Bạn có muốn thoát?"), [&yes] { ++yes; });
    EXPECT_EQ(shell.ldTextList[11]->text(), QStringLiteral("Bạn có muốn thoát?"));
    EXPECT_TRUE(l.questionDialog->activeSelf());
    world.step(0.3);
    // The question's yes button is reached by its slot number, as its text was in slot 11 above.
    shell.ldBtns[1]->invoke();
    EXPECT_EQ(yes, 1);
    shell.CloseConfirm();
    // No step follows CloseConfirm, so the question must be gone at once, unlike the confirm
    // dialog, which first plays its closing animation.
    EXPECT_FALSE(l.questionDialog->activeSelf());
}

} // namespace
} // namespace entry::test
