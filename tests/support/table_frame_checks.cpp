/*
 * Checks what every table must do alike: leave rightly, mark the player's actions, and open
 * another player's profile in the right mode. The leave cases run one after another, each in a
 * world it opens itself, so no frame, flag or scripted reply of one reaches the next. They judge
 * by how many leave frames the server has received, and most of their waits step the engine by
 * zero, so that a passing check cannot be owed to a timer of the table. The action and profile
 * checks instead use a world the caller has already opened.
 */
#include "tests/support/table_frame_checks.h"

#include "core/net/loom.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/player_info_popup.h"
#include "entry/shell.h"
#include "games/table/table_controller.h"
#include "tests/support/wire_fields.h"
#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

const char* const kLeave = "ENTER_PARENT_PLACE";

// The count runs over the world's whole life, so "still 1" later in a case means that no second
// leave went out.
std::size_t leaves(TableTestWorld& world)
{
    return world.sentFields(kLeave).size();
}

// Frames of no time until `done` holds: what the table does on its clocks stays put.
bool untilWithoutTime(TableTestWorld& world, const std::function<bool()>& done)
{
    // The limit is in real time, since the engine's own time stands still here.
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        world.engine().step(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Asked once more, so that a condition met in the last turn counts even when the deadline has
    // passed.
    return done();
}

bool backAtTheTableList(TableTestWorld& world)
{
    return world.stepUntil([&] { return world.shownScene() == u"TableList"; });
}

// Call it before the step that sends the leave: it scripts the reply, status 1 with a text, in
// place of the success.
void refuseLeaving(TableTestWorld& world)
{
    const quint16 code = TableTestWorld::codeOf(kLeave);
    const QByteArray refusal = replyWithStatus(code, 1, wire::str(QStringLiteral("Chưa rời bàn được")));
    world.server().on(code, replyWith(refusal));
}

// A text that is gone, hidden with a parent, or emptied counts as not shown.
bool shownText(const engine::Weak<engine::Text>& text)
{
    const engine::Text* t = text.get();
    return t && t->node()->activeInHierarchy() && !t->text().isEmpty();
}

// One grade or money text at one seat is enough; seats without a view are passed over.
bool resultsShown(const games::table::TableController& table)
{
    for (int seat = 0; seat < table.board().seats(); ++seat)
        if (const games::table::SeatView* view = table.board().view(seat))
            if (shownText(view->grade) || shownText(view->money))
                return true;
    return false;
}

void registeredThenAQuickNextMatch(const LeaveCheck& check)
{
    TableInMatch t = check.open();
    ASSERT_TRUE(t.world && t.table);
    t.table->showNoti();
    ASSERT_TRUE(t.table->regQuit());
    EXPECT_TRUE(t.leaveIconTurned());
    // Without this a leave still on its way to the server would be missed, and the zero below
    // would prove nothing.
    t.world->settle();
    EXPECT_EQ(leaves(*t.world), 0u) << "the running match holds the player";
    // pushFrame settles, so a leave sent while this frame is handled has reached the server when
    // the count is read.
    t.world->pushFrame(check.gameOver);
    // The table may be gone from here on.
    EXPECT_EQ(leaves(*t.world), 1u) << "out at the match's end, before any next match";
    // Pushed without settling, since settling waits for a line that the table logs and the table
    // may be gone.
    t.world->server().push(check.startMatch);
    EXPECT_TRUE(backAtTheTableList(*t.world));
    // Still 1: neither the next match nor the way back to the list sends a second leave.
    EXPECT_EQ(leaves(*t.world), 1u);
}

void askedForBetweenMatches(const LeaveCheck& check)
{
    TableInMatch t = check.open();
    ASSERT_TRUE(t.world && t.table);
    t.world->pushFrame(check.gameOver);
    // With nothing registered, the match's end alone sends no leave.
    EXPECT_EQ(leaves(*t.world), 0u);
    t.table->showNoti();
    EXPECT_FALSE(t.leaveIconTurned()) << "no match left to wait for";
    EXPECT_TRUE(t.world->sentWithoutTime(kLeave)) << "at once, before the table's clocks move";
    EXPECT_TRUE(backAtTheTableList(*t.world));
}

void refusedThenAQuickNextMatch(const LeaveCheck& check)
{
    TableInMatch t = check.open();
    ASSERT_TRUE(t.world && t.table);
    refuseLeaving(*t.world);
    t.table->showNoti();
    t.world->pushFrame(check.gameOver);
    EXPECT_EQ(leaves(*t.world), 1u);
    // The settling in pushFrame shows that the leave reached the server, not that its refusal came
    // back, hence this further wait.
    ASSERT_TRUE(untilWithoutTime(*t.world, [&] { return !t.table->leaveFlow().requesting(); }));
    EXPECT_FALSE(t.table->regQuit());
    EXPECT_FALSE(t.leaveIconTurned()) << "the refused leave is off";
    t.world->pushFrame(check.startMatch);
    EXPECT_TRUE(t.table->isPlaying()) << "the next match is drawn";
    // That match holds the player again: the button registers.
    t.table->showNoti();
    EXPECT_TRUE(t.table->regQuit());
    EXPECT_TRUE(t.leaveIconTurned());
    t.world->settle();
    // The 1 is the leave refused earlier; the new registration sends nothing while the match runs.
    EXPECT_EQ(leaves(*t.world), 1u);
}

void refusedAndNoNextMatch(const LeaveCheck& check)
{
    TableInMatch t = check.open();
    ASSERT_TRUE(t.world && t.table);
    refuseLeaving(*t.world);
    t.table->showNoti();
    t.world->pushFrame(check.gameOver);
    ASSERT_TRUE(
        untilWithoutTime(*t.world, [&] { return leaves(*t.world) == 1 && !t.table->leaveFlow().requesting(); }));
    EXPECT_FALSE(t.leaveIconTurned());
    t.world->step(6); // past the result and the table's clear
    EXPECT_FALSE(t.table->isPlaying()) << "the match ended";
    if (!check.resultsStay) {
        EXPECT_FALSE(resultsShown(*t.table)) << "the table cleared";
    }
    t.table->showNoti();
    EXPECT_FALSE(t.table->regQuit() && t.leaveIconTurned()) << "nothing to register for";
    // The refused leave is the first of the two. Waiting for a count of 1 would succeed at once
    // without a new request.
    EXPECT_TRUE(t.world->sentWithoutTime(kLeave, 2)) << "asked for again at once";
}

} // namespace

void checkLeaving(const LeaveCheck& check)
{
    const struct {
        const char* name;
        void (*run)(const LeaveCheck&);
    } cases[] = {
        {"registered in the match, the next match right behind its end", &registeredThenAQuickNextMatch},
        {"asked for between the match's end and the next match", &askedForBetweenMatches},
        {"registered, refused at the end, the next match right behind", &refusedThenAQuickNextMatch},
        {"registered, refused at the end, no next match", &refusedAndNoNextMatch},
    };
    // A failed ASSERT returns only from the case it stands in, so the remaining cases still run,
    // and the trace names the one that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(check);
    }
}

void checkActionMark(TableTestWorld& world, const char* command, bool tracked, const std::function<void()>& act)
{
    SCOPED_TRACE(command);
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    ASSERT_NE(shell, nullptr);
    services::AppState& state = services::AppState::instance();
    // Lets earlier sends arrive first, so that the count taken below is exact and only the action
    // can raise it.
    world.settle();
    // A count already running, and a key of no command.
    constexpr double kCounting = 42;
    shell->setSilenceCounter(kCounting);
    state.lastTrackedKey = QStringLiteral("none");
    const std::size_t before = world.sentFields(command).size();
    act();
    // No frame of the server restarts the count meanwhile, and frames of no time leave it as it is.
    ASSERT_TRUE(world.sentWithoutTime(command, before + 1));
    // The server may have the frame before the main thread ran what the send queued (its
    // tracking step among it): run that now.
    net::Loom::RunQueuedNow();
    // Built from a header with no fields, so the expected key depends on the command alone.
    const QString key = protocol::CommandKey(protocol::OutPacket::HeaderOnly(QString::fromLatin1(command)));
    if (tracked) {
        EXPECT_EQ(state.lastTrackedKey, key);
        EXPECT_NE(shell->silenceCounter(), kCounting) << "started again, or stopped by the reply";
    } else {
        // Both planted values must survive: a changed key or count would mean that the action was
        // tracked.
        EXPECT_EQ(state.lastTrackedKey, QStringLiteral("none"));
        EXPECT_EQ(shell->silenceCounter(), kCounting);
    }
}

void checkProfileMode(TableTestWorld& world, const std::function<void()>& tapOther, bool kick)
{
    const quint16 code = TableTestWorld::codeOf("PLAYER_PROFILE");
    // The profile as the table walks it, the friend flag last.
    const QByteArray profile = wire::ascii("binh") + wire::str(QStringLiteral("Bình")) + wire::ascii("fake3")
                               + wire::byte(1) + wire::ascii("") + wire::str(QString()) + wire::int64(9000)
                               + wire::int64(5) + wire::ascii("") + wire::ascii("") + wire::ascii("") + wire::ascii("")
                               + wire::byte(0) + wire::ascii("") + wire::str(QString()) + wire::ascii("")
                               + wire::str(QString()) + wire::int64(0) + wire::byte(0) + wire::byte(0) + wire::byte(0)
                               + wire::byte(1);
    // Scripted before the tap, because the tap is what makes the table ask for the profile.
    world.server().on(code, replyWith(successReply(code, profile)));
    entry::PlayerInfoPopup* popup = entry::PlayerInfoPopup::instance();
    ASSERT_NE(popup, nullptr);
    engine::Node* panel = popup->layout().smallInfoPanel;
    ASSERT_NE(panel, nullptr);
    // A panel already open would end the wait below at once, with no pop-up caused by the tap.
    ASSERT_FALSE(panel->activeSelf());
    tapOther();
    ASSERT_TRUE(world.stepUntil([&] { return panel->activeSelf(); })) << "no pop-up for the profile";
    const engine::Button* kickButton = popup->layout().smallInfo_btnList[entry::PlayerInfoLayout::Kick];
    ASSERT_NE(kickButton, nullptr);
    EXPECT_EQ(kickButton->node()->activeSelf(), kick);
    // The other actions are there in both modes.
    EXPECT_TRUE(popup->layout().smallInfo_btnList[entry::PlayerInfoLayout::Report]->node()->activeSelf());
}

} // namespace testsupport
