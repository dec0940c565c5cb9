/*
 * Plays the chat at a game table through hit tests, clicks and key events, and reports a step that
 * does not work as a test failure. expectTableChat runs the whole path: sayAtTable opens the chat
 * box, waits for the table's channel and sends a line, then heardAtTable waits for that line in
 * the chat list and in the speaker's bubble. Waiting goes through the world's stepUntil, which is
 * why the conditions are passed as callables.
 */
#include "tests/support/demo_chat.h"

#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/shell.h"
#include "games/table/seat_board.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Searches depth first, so the first match in child order wins. An inactive child is skipped with
// everything below it, and the starting node itself is not compared.
engine::Node* shownNamed(engine::Node& from, QStringView name)
{
    for (const auto& child : from.children()) {
        if (!child->activeInHierarchy())
            continue;
        if (child->name() == name)
            return child.get();
        if (engine::Node* found = shownNamed(*child, name))
            return found;
    }
    return nullptr;
}

// Compares the whole text of direct children only. It asks for each child's own active flag, so a
// line counts even while a parent is hidden; children already being destroyed do not count.
bool lineShown(const engine::Node* container, const QString& line)
{
    if (!container)
        return false;
    for (const auto& child : container->children())
        if (child->activeSelf() && !child->isDestroying())
            if (const auto* text = child->getComponent<engine::Text>(); text && text->shownText() == line)
                return true;
    return false;
}

} // namespace

// Stops at the first step that fails, with a failure that names it. True means that the send
// button took the click, not that the line arrived.
bool sayAtTable(ShellTestWorld& world, const QString& text, const QString& chatButton)
{
    engine::Node* button = shownNamed(world.engine().root(), chatButton);
    if (!button) {
        ADD_FAILURE() << "the table shows no chat button";
        return false;
    }
    // A request the table waits on holds the screen under its spinner for a moment.
    const auto reachable = [&world, button] {
        // A press that lands on a child of the button, such as its label, counts as reaching it;
        // any other node there is in the way.
        const engine::Node* over = world.engine().input().hitTest(button->localToWorld(button->rect().center()));
        return over && (over == button || button->isAncestorOf(over));
    };
    if (!world.stepUntil(reachable) || !world.engine().input().clickNode(button)) {
        const engine::Node* over = world.engine().input().hitTest(button->localToWorld(button->rect().center()));
        ADD_FAILURE() << "the chat button " << button->path().toStdString() << " cannot be pressed: "
                      << (over ? over->path().toStdString() : std::string("nothing")) << " takes the press";
        return false;
    }
    entry::ChatBox* box = entry::ChatBox::instance();
    if (!box || !world.stepUntil([box] { return box->fields().chatBox->activeInHierarchy(); })) {
        ADD_FAILURE() << "the chat button opened no chat box";
        return false;
    }
    // The table channel's first page replaces the lines shown: the player reads it before
    // typing. Two round trips: the subscription's reply asks for the page.
    if (!world.roundTrip() || !world.roundTrip()) {
        ADD_FAILURE() << "the table channel's lines did not load";
        return false;
    }
    if (box->currentChannel() != entry::LoadingControl::CHANNEL_TABLE) {
        ADD_FAILURE() << "the chat box opened on channel " << box->currentChannel() << ", not the table's";
        return false;
    }
    engine::InputField* input = box->fields().chatPanelIpfList.has(0) ? box->fields().chatPanelIpfList[0] : nullptr;
    if (!input || !world.engine().input().clickNode(input->node())) {
        ADD_FAILURE() << "the chat box's input cannot be pressed";
        return false;
    }
    // Sends one event per QChar, with the key code from the upper-case form and the text as typed:
    // "x" goes out as code 88 with the text "x".
    for (const QChar ch : text)
        world.engine().input().key(engine::KeyEvent{ch.toUpper().unicode(), QString(ch), 0});
    // Catches keys that were lost or changed on the way before anything is sent.
    if (input->text() != text) {
        ADD_FAILURE() << "typed \"" << input->text().toStdString() << "\" instead of \"" << text.toStdString() << '"';
        return false;
    }
    engine::Button* send = box->layout().sendButtons[entry::ChatBox::TableTab];
    if (!send || !world.engine().input().clickNode(send->node())) {
        ADD_FAILURE() << "the table tab's send button cannot be pressed";
        return false;
    }
    return true;
}

// Returns false at once when there is no chat box and adds no failure, so reporting is left to the
// caller.
bool chatListShows(ShellTestWorld& world, const QString& line)
{
    entry::ChatBox* box = entry::ChatBox::instance();
    return box && world.stepUntil([&] { return lineShown(box->lines().container(), line); });
}

// The list shows the speaker and the text, the bubble the text alone: for An saying "hi" they must
// read "An: hi" and "hi". Both have to be visible at the same moment.
bool heardAtTable(ShellTestWorld& world, const games::table::SeatBoard& board, const QString& speaker,
                  const QString& text)
{
    entry::ChatBox* box = entry::ChatBox::instance();
    const QString line = speaker + QStringLiteral(": ") + text;
    // Goes from nick to player to seat to view afresh on each call. A link that is missing counts
    // as not shown yet, so the wait goes on.
    const auto bubbleShows = [&] {
        const games::table::SeatRecord* player = board.findByNick(speaker);
        const auto seat = player ? board.seatOf(player->slotId) : std::nullopt;
        const games::table::SeatView* view = seat ? board.view(*seat) : nullptr;
        const engine::Node* bubble = view ? view->bubble.get() : nullptr;
        const engine::Text* label = view ? view->bubbleText.get() : nullptr;
        return bubble && bubble->activeInHierarchy() && label && label->shownText() == text;
    };
    const bool heard = world.stepUntil([&] { return box && lineShown(box->lines().container(), line) && bubbleShows(); });
    if (!heard)
        ADD_FAILURE() << "after saying \"" << text.toStdString() << "\": the chat list "
                      << (box && lineShown(box->lines().container(), line) ? "shows" : "does not show") << " \""
                      << line.toStdString() << "\", the bubble at the seat "
                      << (bubbleShows() ? "shows it" : "does not show it");
    return heard;
}

// Sets only the shortcut's own flag, so it stays hidden under an inactive parent. Gives null when
// the slot is empty.
engine::Node* raiseChatShortcut(ShellTestWorld& world)
{
    engine::Node* shortcut = world.shell().loadingGojList[entry::ChatBox::kShortcutSlot];
    if (shortcut)
        shortcut->setActive(true);
    return shortcut;
}

void expectTableChat(ShellTestWorld& world, const games::table::SeatBoard& board, const QString& speaker)
{
    const engine::Node* shortcut = world.shell().loadingGojList[entry::ChatBox::kShortcutSlot];
    ASSERT_NE(shortcut, nullptr);
    EXPECT_FALSE(shortcut->activeInHierarchy()) << "a second chat opener over the table";
    // Broadcasts received earlier are counted first, so only the new ones matter: with 3 before,
    // the two lines must bring the count to exactly 5.
    const int before = int(world.receivedCommands({QStringLiteral("BROADCAST")}).size());
    // The second line contains tags, and the shown text is compared with them in place, so the
    // chat must display them as typed and not as formatting.
    for (const QString& text : {QStringLiteral("Xin chào cả bàn"), QStringLiteral("<b>đánh nhanh</b> đi")}) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(sayAtTable(world, text));
        EXPECT_TRUE(heardAtTable(world, board, speaker, text));
    }
    EXPECT_EQ(int(world.receivedCommands({QStringLiteral("BROADCAST")}).size()), before + 2);
}

} // namespace testsupport
