/*
 * Runs the part of a table that the games share: it claims the single live place, registers with
 * the shell, and turns server frames into changes of the seat board, turn clock, count-down and
 * leave flow. A frame goes through a reader first, then updates the shared parts, and last calls a
 * virtual hook where the game adds its own drawing. awake() must come before start(), which does
 * nothing unless the claim succeeded. The match flag set here feeds playerInMatch(), by which the
 * leave flow decides whether the player has to stay.
 */
#include "games/table/table_controller.h"

#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "core/services/sound_manager.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "entry/chat/chat_box.h"
#include "entry/shell.h"
#include "entry/table_registry.h"
#include "games/table/bet_title.h"
#include "games/table/games_log.h"

#include <functional>

namespace games::table {

namespace {
// One place for the tables of every game: awake() claims it, onDestroy() releases it and live()
// reads it.
engine::SingleLive<TableController, engine::Newcomer::DestroysItsNode> s_live;
} // namespace

TableController* TableController::live()
{
    return s_live.get();
}

// Members are built in the order of their declaration, not of this list. Setup and widgets come
// first because the others read the moved-in members, and the board comes before the taps and the
// chat, which are given it.
TableController::TableController(Setup setup, Widgets widgets)
    : m_setup(std::move(setup)),
      m_widgets(std::move(widgets)),
      m_handlers(this),
      m_actions(this),
      m_board(m_setup.seats, m_widgets.seats, m_widgets.emptyAvatar, this),
      m_taps(this, m_board, [this](int seat) { return avatarOf(seat); }, m_setup.kickFromProfile),
      m_chat(this, m_board),
      m_countdown(this, m_widgets.countdown),
      m_match(this),
      m_leave(this, m_setup.scene,
              {.mustStay = [this] { return playerInMatch(); },
               .registered = [this](bool on) { leaveRegistered(on); },
               .onAccepted =
                   [this] {
                       // Handlers go first, so no further frame can start something new on a table
                       // that is being left. Pending match steps and tweens are stopped next, and
                       // the game's own leaving() runs last, when the shared parts are quiet.
                       m_handlers.removeAll();
                       m_match.cancelAll();
                       stopTableTweens();
                       leaving();
                   }})
{
}

TableController::~TableController() = default;

void TableController::awake()
{
    // This only ever switches multi-touch off; a setup with multiTouch on leaves the engine's
    // setting as it is.
    if (engine::Engine* eng = engine(); eng && !m_setup.multiTouch)
        eng->input().setMultiTouch(false);
    // A failed claim leaves m_registered false, so start() registers no handlers and sends no
    // request for this table.
    if (!s_live.claim(this))
        return;
    m_registered = true;
    entry::TableRegistry::instance().add(m_setup.gameKey, m_setup.controller, this);
}

void TableController::start()
{
    if (!m_registered)
        return;
    if (engine::Engine* eng = engine())
        eng->routines().start(this, entry::LoadingControl::_start());
    BetTitle::apply(this, m_widgets.title, m_setup.title);
    m_handlers.add(QStringLiteral("SLOT_IN_TABLE_CHANGED"), [this](protocol::InPacket& p) { onSlotInTableChanged(p); });
    m_handlers.add(QStringLiteral("SET_TURN"), [this](protocol::InPacket& p) { onSetTurn(p); });
    m_handlers.add(QStringLiteral("ENTER_STATE"), [this](protocol::InPacket& p) { onEnterState(p); });
    m_handlers.add(QStringLiteral("KICK_PLAYER"), [this](protocol::InPacket& p) { onKickPlayer(p); });
    m_handlers.add(QStringLiteral("OWNER_CHANGED"), [this](protocol::InPacket& p) { onOwnerChanged(p); });
    registerGameHandlers(m_handlers);
    // Requested last, so that the handlers for the answer are in place before it can arrive.
    requestTableData();
}

void TableController::update(double dt)
{
    m_clock.step(dt);
}

void TableController::onDestroy()
{
    // The handlers capture this table, so they must be gone before it is.
    m_handlers.removeAll();
    entry::TableRegistry::instance().remove(this);
    s_live.release(this);
}

void TableController::showChatPanels(const QString& sender, const QString& text, const QString&,
                                     const QString& picture)
{
    m_chat.show(sender, text, picture);
}

void TableController::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_TABLE);
}

void TableController::showPlayerInfo(int seat)
{
    m_taps.tap(seat);
}

void TableController::balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance)
{
    m_board.applyBalance(slotId, chipBalance, secondBalance);
}

// All three must hold: someone without a seat, or alone at the table, is free to leave even while
// the flag is set. With one player the answer is false, with two it can be true.
bool TableController::playerInMatch() const
{
    return m_playing && m_board.map().seated() && m_board.playerCount() >= 2;
}

QString TableController::avatarOf(int seat) const
{
    const SeatView* view = m_board.view(seat);
    engine::Image* avatar = view ? view->avatar.get() : nullptr;
    return avatar ? avatar->sprite() : QString();
}

engine::Image* TableController::ringOf(int seat) const
{
    const SeatView* view = m_board.view(seat);
    return view ? view->ring.get() : nullptr;
}

void TableController::beginMatch()
{
    // Cancelled before anything is set up, so a late step of the last match can't draw over the
    // new one.
    m_match.cancelAll();
    m_playing = true;
    m_leave.matchStarted();
    for (int seat = 0; seat < m_board.seats(); ++seat)
        if (const SeatView* view = m_board.view(seat))
            view->clearResult();
}

void TableController::endMatch()
{
    // m_playing is left alone here; a game changes it with setPlaying() or with its next full
    // state.
    m_leave.matchEnded();
}

// Takes over a full state, and the order matters. The states are stored before enterState() looks
// one up, and the seats are drawn before the turn's slot is translated into a seat. The clock is
// stopped in between, so an earlier turn doesn't run on when the new state has none.
void TableController::applyTableState(StateList states, const TableBlock& block)
{
    m_states = std::move(states);
    m_playing = block.playing;
    // The full state tells anew whether a match holds the player.
    m_leave.matchStarted();
    m_board.applySnapshot(block.mySlot, block.seats);
    m_clock.stop();
    // A negative slot means that nobody has the turn; then, or when the slot has no seat, the
    // clock stays stopped.
    if (block.turn.slotId >= 0)
        if (const auto seat = m_board.seatOf(block.turn.slotId))
            m_clock.start(ringOf(*seat), block.turn.seconds, block.turn.elapsed);
    enterState(block.stateId);
}

void TableController::enterState(int id)
{
    const TableState* state = m_states.find(id);
    if (!state) {
        qCWarning(lcGames) << "table: unknown state" << id << "skipped";
        stateUnknown(id);
        return;
    }
    // Set before the hook, so currentState() already gives the new state inside stateEntered(). An
    // unknown id returns earlier and keeps the old one.
    m_currentState = id;
    stateEntered(*state);
}

void TableController::stateEntered(const TableState&) {}

void TableController::stopTableTweens()
{
    // Only this table's nodes: the shell's panels and windows keep their animations.
    std::function<void(engine::Node*)> stop = [&](engine::Node* node) {
        // The node itself comes first, then its children, down the whole tree below the table's
        // node.
        engine::tween::kill(node);
        for (const auto& child : node->children())
            stop(child.get());
    };
    if (engine::Node* screen = node())
        stop(screen);
}

void TableController::onSlotInTableChanged(protocol::InPacket& frame)
{
    const auto change = readWhole("SLOT_IN_TABLE_CHANGED", frame, &SeatRecord::readChange);
    if (!change)
        return;
    // The own slot and whether the slot was taken must be read before applyChange() alters the
    // board; afterwards neither could be told.
    const int mySlotBefore = m_board.mySlot();
    const bool replaced = m_board.players().count(change->slotId) > 0;
    const SeatBoard::Change what = m_board.applyChange(*change, services::AppState::instance().myName);
    if (what == SeatBoard::Change::None)
        return;
    // A departure always has its sound. A join is silent only when the slot was already taken and
    // joinSoundForNewSeatOnly is set.
    if (what == SeatBoard::Change::Left)
        services::SoundManager::instance().PlayUISound(QStringLiteral("door_close"));
    else if (!replaced || !m_setup.joinSoundForNewSeatOnly)
        services::SoundManager::instance().PlayUISound(QStringLiteral("join_table"));
    // The rotation is reported before the single change, so seatChanged() finds the seats already
    // in their new places.
    if (m_board.mySlot() != mySlotBefore)
        seatsRotated();
    seatChanged(*change, what);
    // With one player or none left there is no match to count down to.
    if (what == SeatBoard::Change::Left && m_board.playerCount() <= 1)
        m_countdown.stop();
}

void TableController::seatChanged(const SeatRecord&, SeatBoard::Change) {}

void TableController::onSetTurn(protocol::InPacket& frame)
{
    const auto turn = readWhole("SET_TURN", frame,
                                m_setup.shortCountdownTurn ? &SetTurn::readShortCountdown : &SetTurn::read);
    if (!turn)
        return;
    // This slot number is a marker for the start count-down, not a seat, so it is sorted out
    // before turnSet() would look for a seat.
    if (turn->slotId == SetTurn::kCountdownSlot) {
        countdownSet(turn->seconds);
        return;
    }
    turnSet(*turn);
}

void TableController::countdownSet(int seconds)
{
    if (seconds < 1)
        m_countdown.stop();
    else
        m_countdown.start(seconds);
}

void TableController::turnSet(const SetTurn& turn)
{
    // A turn of less than a second is ignored; the clock keeps whatever it was showing.
    if (turn.seconds < 1)
        return;
    const auto seat = m_board.seatOf(turn.slotId);
    if (!seat) {
        qCWarning(lcGames) << "table: turn of slot" << turn.slotId << "skipped";
        return;
    }
    m_clock.start(ringOf(*seat), turn.seconds, turn.elapsed);
}

void TableController::onEnterState(protocol::InPacket& frame)
{
    if (const auto entered = readWhole("ENTER_STATE", frame, &EnterState::read))
        enterState(entered->stateId);
}

void TableController::onKickPlayer(protocol::InPacket& frame)
{
    const auto kick = readWhole("KICK_PLAYER", frame, &KickPlayer::read);
    if (!kick)
        return;
    qCInfo(lcGames) << "table: KICK_PLAYER status" << kick->status;
    // Two statuses are acted on: one puts the player out, the other only shows a message. Other
    // values are just logged.
    if (kick->status == KickPlayer::kPutOut) {
        // Cleared before kicked(), so the base playerInMatch() no longer says that the player must
        // stay.
        m_playing = false;
        if (m_setup.kickMessageOnTableList) {
            // The message is parked in the app state for the table list, and the leave flow gets
            // an empty one, so the text isn't handed to both.
            services::AppState::instance().pendingKickMessage = kick->content;
            m_leave.kicked(QString());
        } else {
            m_leave.kicked(kick->content);
        }
    } else if (kick->status == KickPlayer::kMessage) {
        Utils::ShowError(kick->content);
    }
}

void TableController::onOwnerChanged(protocol::InPacket& frame)
{
    if (const auto owner = readWhole("OWNER_CHANGED", frame, &OwnerChanged::read))
        m_board.applyOwner(owner->slotId);
}

} // namespace games::table
