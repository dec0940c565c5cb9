/*
 * Runs a chess table scene on the placeholder layout. buildStandInTable lays the scene out, adds
 * the ChessStandInTable component to its screen and binds the buttons to the component's
 * navigation, invitation list and chat. awake claims the single live slot and writes the clocks;
 * start then asks for a seat if that was requested. Clocks and requested mode come from the app
 * state, so they must be written there before the scene is built.
 */
#include "games/boards/common/stand_in_table.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/chat/chat_box.h"
#include "entry/shell.h"
#include "games/boards/common/chess_table_rules.h"

namespace games::boards {

namespace {

engine::SingleLive<ChessStandInTable, engine::Newcomer::DestroysItsNode> s_instance;

// Gives the button one click action in place of those it had. The table is held weakly, so a click
// after it has gone does nothing, and a missing button is skipped.
void bind(engine::Button* button, const engine::Weak<ChessStandInTable>& table,
          std::function<void(ChessStandInTable&)> action)
{
    if (!button)
        return;
    button->clearOnClick();
    button->addOnClick([table, action = std::move(action)] {
        if (ChessStandInTable* t = table.get())
            action(*t);
    });
}

} // namespace

// m_way and m_invites are built from fields of m_layout, so m_layout must stay declared before
// them. The empty `entered` hook means a reply to "ENTER_PLACE" is dropped here.
ChessStandInTable::ChessStandInTable(StandInLayout layout)
    : m_layout(std::move(layout)), m_handlers(this),
      m_way(*this, m_layout.navigation, {.removeHandlers = [this] { m_handlers.removeAll(); }, .entered = {}}),
      m_invites(*this, m_layout.invitePopup, m_layout.chessInviteElement)
{
}

ChessStandInTable* ChessStandInTable::instance()
{
    return s_instance.get();
}

void ChessStandInTable::awake()
{
    // A refused claim leaves m_registered false: start then asks for no seat and onDestroy does
    // not release a slot held by another table.
    m_registered = s_instance.claim(this);
    // Written with the scene, as the placeholder writes the table's number and bet.
    if (m_registered)
        showRules();
}

void ChessStandInTable::start()
{
    if (!m_registered)
        return;
    // What the table frame does once its data has come: the player asked to play takes a seat.
    if (services::AppState::instance().requestedClientMode == 1)
        m_way.chessChangeClientMode(1);
}

void ChessStandInTable::showRules()
{
    const services::AppState& state = services::AppState::instance();
    if (m_layout.rules)
        m_layout.rules->setText(QStringLiteral("Thời gian: ") + matchText(state.chessGameMinutes) + QStringLiteral(", ")
                                + turnText(state.chessMoveSeconds));
}

void ChessStandInTable::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_TABLE);
}

void ChessStandInTable::onDestroy()
{
    if (m_registered)
        s_instance.release(this);
}

// Returns null, with no component added, when the layout found no screen for the scene name.
ChessStandInTable* buildStandInTable(engine::Node& root, const QString& sceneName)
{
    StandInLayout layout = buildStandInLayout(root, sceneName);
    if (!layout.screen)
        return nullptr;
    // The component takes its own copy of the layout, so the local one can still be used for the
    // bindings below.
    auto* table = layout.screen->addComponent<ChessStandInTable>(layout);
    const engine::Weak<ChessStandInTable> weak(table);
    // The placeholder's leave button is the chess table's back button.
    bind(layout.backButton, weak, [](ChessStandInTable& t) { t.way().chessBackToWaitRoom(true); });
    bind(layout.cancelLeave, weak, [](ChessStandInTable& t) { t.way().chessBackWait(false); });
    bind(layout.registerLeave, weak, [](ChessStandInTable& t) { t.way().chessBackWait(true); });
    bind(layout.stayButton, weak, [](ChessStandInTable& t) { t.way().chessBackToWaitRoom(false); });
    bind(layout.sitButton, weak, [](ChessStandInTable& t) { t.way().chessChangeClientMode(1); });
    bind(layout.standButton, weak, [](ChessStandInTable& t) { t.way().chessChangeClientMode(0); });
    bind(layout.inviteButton, weak, [](ChessStandInTable& t) { t.invites().chessOpenInvitePopup(true); });
    bind(layout.closeInvites, weak, [](ChessStandInTable& t) { t.invites().chessOpenInvitePopup(false); });
    bind(layout.chatButton, weak, [](ChessStandInTable& t) { t.showChatBox(); });
    return table;
}

// The name is captured by value because the builder runs later, when the caller's string may be
// gone.
std::function<void(engine::Node&)> standInTableScene(const QString& sceneName)
{
    return [sceneName](engine::Node& root) { buildStandInTable(root, sceneName); };
}

} // namespace games::boards
