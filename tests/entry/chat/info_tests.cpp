// The player-info pop-up that a seat tap opens: what each mode offers, the texts, and the
// friend and kick actions over the real socket.
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/chat/player_info_popup.h"
#include "entry/table_registry.h"
#include "tests/entry/chat/chat_info_world.h"
#include "tests/entry/chat/chat_table_recorder.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <array>

namespace entry::test {
namespace {

using services::AppState;
using L = PlayerInfoLayout;

// Opens the pop-up with showPlayerInfo(), reads the outcome back from its layout, and presses its
// buttons with invoke() to see which frames reach the scripted server. The small helpers fetch the
// singleton anew on each call, so a test builds its NoticeWorld before using them; with no pop-up
// they throw, which fails the test with a message instead of following a null pointer. One pop-up
// is opened several times within a test, so the checks also cover what an earlier opening might
// leave behind.
PlayerInfoPopup& popup()
{
    PlayerInfoPopup* p = PlayerInfoPopup::instance();
    if (!p)
        throw std::logic_error("no player-info pop-up");
    return *p;
}

// Returns the text as it was set, not as it is drawn; the markup test goes to the widget itself
// for the drawn form.
QString text(int slot)
{
    return popup().layout().smallInfoPanel_textList[size_t(slot)]->text();
}

engine::Button* button(int slot)
{
    return popup().layout().smallInfo_btnList[size_t(slot)];
}

// Reads each button's own active flag, so the result does not depend on whether the panel around
// it is shown. The order is that of ModeCase::shown.
std::array<bool, 4> shownButtons()
{
    std::array<bool, 4> shown{};
    for (int i = 0; i < 4; ++i)
        shown[size_t(i)] = button(i)->node()->activeSelf();
    return shown;
}

struct ModeCase {
    const char* mode;
    std::array<bool, 4> shown; // report, friend, message, kick
    // How many click handlers the kick button holds after the opening.
    int kickActions;
};

TEST(ChatInfoTest, EachModeOffersItsActionsAndShowsTheTexts)
{
    NoticeWorld world;
    const ModeCase cases[] = {
        {"me", {false, false, false, false}, 0},
        {"", {true, true, true, false}, 0},
        {"kick", {true, true, true, true}, 1},
        {"watch", {true, true, true, false}, 0},
    };
    // The order of the cases matters: "watch" follows "kick" on the same pop-up, so its expected 0
    // handlers shows that the one set for "kick" was dropped. Handlers that piled up would be
    // counted here too.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        popup().showPlayerInfo(QStringLiteral("tuan_anh"), 1234567, 999, 23, true, QStringLiteral("fake4"),
                               QString::fromLatin1(c.mode));
        world.step(0.3);
        EXPECT_EQ(shownButtons(), c.shown);
        EXPECT_EQ(button(L::Kick)->onClickCount(), c.kickActions);
        EXPECT_TRUE(popup().layout().smallInfoPanel->activeSelf());
        EXPECT_DOUBLE_EQ(popup().layout().smallInfoPanel->scale().x(), 1.0);
        EXPECT_TRUE(popup().layout().blackPanel->activeSelf());
        EXPECT_EQ(AppState::instance().infoPlayerName, QStringLiteral("tuan_anh"));
        EXPECT_EQ(text(L::Name), QStringLiteral("tuan_anh"));
        // The status line is picked by the player's id modulo 10: id 23 gives entry 3.
        EXPECT_EQ(text(L::Status), QStringLiteral("Solo TLMN 10K pm nhé"));
        EXPECT_EQ(text(L::Chips), QStringLiteral("1,234,567"));
        EXPECT_EQ(text(L::SecondBalance), QStringLiteral("999"));
        EXPECT_EQ(popup().layout().smallInfo_imageList[0]->sprite(), QStringLiteral("fake4"));
    }
}

TEST(ChatInfoTest, FriendCaptionAndStatusFollowThePlayer)
{
    NoticeWorld world;
    struct Case {
        qint64 id;
        bool isFriend;
        const char* caption;
        const char* status;
    };
    // Id 40 gives remainder 0 and id 19 gives 9, the two ends of the range. For -3 the C++
    // remainder is -3, which would be no valid index; brought into 0 to 9 it is 7.
    const Case cases[] = {
        {40, true, "Xóa bạn", "Nó đang đến, cái lạnh của mùa đông..."},
        {19, false, "Thêm bạn", "Kết bạn với mình nha!!!"},
        // The remainder is taken in 0 to 9.
        {-3, false, "Thêm bạn", "Đập trúng cái hũ 20k. Hên v~ lúa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        popup().showPlayerInfo(QStringLiteral("p"), 0, 0, c.id, c.isFriend, QString(), QString());
        EXPECT_EQ(text(L::FriendCaption), QString::fromUtf8(c.caption));
        EXPECT_EQ(text(L::Status), QString::fromUtf8(c.status));
    }
}

TEST(ChatInfoTest, NameWithMarkupIsShownLiterally)
{
    NoticeWorld world;
    // The name mixes a colour tag, an entity and a tag that is never closed, so any markup
    // handling would change at least one part of it.
    const QString name = QStringLiteral("<color=red>Tèo</color> &amp; <b>x");
    popup().showPlayerInfo(name, 5, 5, 1, false, QString(), QString());
    engine::Text* shown = popup().layout().smallInfoPanel_textList[L::Name];
    EXPECT_FALSE(shown->richText());
    // shownText() is the text as drawn, so equality means that neither tags nor the entity were
    // interpreted.
    EXPECT_EQ(shown->shownText(), name);
}

TEST(ChatInfoTest, OutsideKickModeTheKickButtonIsHiddenAndKeepsNoEarlierAction)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    // The current game key and the registry entry below use the same string, which ties the
    // recording table to the game the player is in.
    AppState::instance().currentGameKey = QStringLiteral("maubinh");
    engine::Node* tableNode = world.engine().root().createChild(QStringLiteral("Table"));
    auto* table = tableNode->addComponent<RecordingTable>(QStringLiteral("table"), nullptr);
    TableRegistry::instance().add(QStringLiteral("maubinh"), QStringLiteral("MauBinhController"), table);
    world.server().on(noticeCode("KICK_PLAYER"), testsupport::replySuccess());

    popup().showPlayerInfo(QStringLiteral("first"), 1, 1, 1, false, QString(), QStringLiteral("kick"));
    // The second opening comes straight over the first, with no close between them, so the handler
    // for "first" has to go in showPlayerInfo() itself.
    popup().showPlayerInfo(QStringLiteral("second"), 1, 1, 2, false, QString(), QString());
    EXPECT_FALSE(button(L::Kick)->node()->activeSelf());
    EXPECT_EQ(button(L::Kick)->onClickCount(), 0);
    // invoke() is called on the hidden button on purpose: a handler left from the first opening
    // would send a kick for "first", which the frame count below would show.
    button(L::Kick)->invoke();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(world.framesOf("KICK_PLAYER"), 0);

    // In kick mode it puts out the player of this opening, then closes the pop-up.
    popup().showPlayerInfo(QStringLiteral("third"), 1, 1, 3, false, QString(), QStringLiteral("kick"));
    button(L::Kick)->invoke();
    const auto kick = world.nextFrame("KICK_PLAYER");
    ASSERT_TRUE(kick);
    // The body holds nothing but the name, and it is "third", the player of the latest opening.
    EXPECT_EQ(kick->body(), noticeFields([](protocol::OutPacket& p) { p.WriteAsciiString(QStringLiteral("third")); }));
    EXPECT_FALSE(popup().layout().smallInfoPanel->activeSelf());
    EXPECT_FALSE(popup().layout().blackPanel->activeSelf());

    // Once the table is gone there is nobody to put out.
    tableNode->destroy();
    // The step lets the engine finish removing the table's node before the pop-up is used again.
    world.step(0.05);
    popup().showPlayerInfo(QStringLiteral("fourth"), 1, 1, 4, false, QString(), QStringLiteral("kick"));
    button(L::Kick)->invoke();
    ASSERT_TRUE(world.settle());
    // The one frame is still the kick of "third"; the press for "fourth" added none.
    EXPECT_EQ(world.framesOf("KICK_PLAYER"), 1);
    EXPECT_TRUE(world.server().failures().isEmpty()) << world.server().failures().join(u'\n').toStdString();
}

TEST(ChatInfoTest, FriendActionAddsOrRemovesAndTheReplySetsTheCaption)
{
    NoticeWorld world;
    ASSERT_TRUE(world.connected());
    struct Case {
        bool isFriend;
        const char* command;
        const char* captionAfter;
    };
    const Case cases[] = {
        {true, "FRIEND.DELETE", "Thêm bạn"},
        {false, "FRIEND.CREATE", "Xóa bạn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        world.server().on(noticeCode(c.command), testsupport::replySuccess());
        // The eight bytes of this id all differ, so a shortened or byte-swapped id could not match
        // the expected body.
        popup().showPlayerInfo(QStringLiteral("ban_be"), 10, 20, 0x0102030405060708, c.isFriend, QString(), QString());
        button(L::Friend)->invoke();
        // The pop-up closes on the press itself, before any reply has been waited for; the caption
        // is then updated while the panel is hidden.
        EXPECT_FALSE(popup().layout().smallInfoPanel->activeSelf());
        EXPECT_FALSE(popup().layout().blackPanel->activeSelf());
        const auto sent = world.nextFrame(c.command);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->body(), noticeFields([](protocol::OutPacket& p) {
                      p.WriteLong(0x0102030405060708);
                      p.WriteAsciiString(QStringLiteral("ban_be"));
                  }));
        // The caption turns to the opposite action only after the server's success: a deleted
        // friend can be added again, and an added one removed.
        ASSERT_TRUE(world.stepUntil([&] { return text(L::FriendCaption) == QString::fromUtf8(c.captionAfter); }));
    }
    EXPECT_TRUE(world.server().failures().isEmpty());
}

// Counts how often its node is shown, as a panel that rebuilds its content when shown would.
class ShowCounter : public engine::Component {
public:
    int shown = 0;

protected:
    void onEnable() override { ++shown; }
};

TEST(ChatInfoTest, ProfilePanelIsShownOnceMoreAndClosingHidesThePopUp)
{
    NoticeWorld world;
    engine::Node* profile = world.shell().loadingGojList[13];
    ASSERT_NE(profile, nullptr);
    // The panel is made active beforehand, so simply activating it again would not run onEnable();
    // the count can rise only if it is hidden and shown once more.
    profile->setActive(true);
    auto* counter = profile->addComponent<ShowCounter>();
    // Adding the component to an active node may already count as a showing, so the test compares
    // with the value at this point rather than with 0.
    const int before = counter->shown;
    popup().ShowPlayerInforPanel();
    world.step(0.05);
    EXPECT_EQ(counter->shown, before + 1);
    EXPECT_TRUE(profile->activeSelf());

    // The small panel closes in both rounds; the argument decides only about the dark backdrop,
    // which stays up for false and goes for true.
    for (bool hideBackdrop : {false, true}) {
        popup().showPlayerInfo(QStringLiteral("p"), 0, 0, 1, false, QString(), QString());
        popup().closeSmallInfo(hideBackdrop);
        world.step(0.2);
        EXPECT_FALSE(popup().layout().smallInfoPanel->activeSelf());
        EXPECT_EQ(popup().layout().blackPanel->activeSelf(), !hideBackdrop);
    }
    // The pop-up's own close button hides both.
    popup().showPlayerInfo(QStringLiteral("p"), 0, 0, 1, false, QString(), QString());
    popup().layout().closeButton->invoke();
    world.step(0.2);
    EXPECT_FALSE(popup().layout().smallInfoPanel->activeSelf());
    EXPECT_FALSE(popup().layout().blackPanel->activeSelf());
}

} // namespace
} // namespace entry::test
