#pragma once

#include "entry/table_interface.h"
#include "games/table/action_sender.h"
#include "games/table/handler_scope.h"
#include "games/table/leave_flow.h"
#include "games/table/match_scope.h"
#include "games/table/seat_board.h"
#include "games/table/seat_chat.h"
#include "games/table/seat_taps.h"
#include "games/table/start_countdown.h"
#include "games/table/table_states.h"
#include "games/table/turn_clock.h"

#include <QString>
#include <memory>

namespace engine {
class Text;
}

namespace games::table {

// What every table controller shares. One table lives at a time; while it lives it is
// registered in the table registry under its game key and controller name, which is how the
// shell reaches it. Start order: the loading cover goes, the table is titled, the shared
// handlers and then the game's are registered, and the game asks for its full state.
//
// Shared handlers: "SLOT_IN_TABLE_CHANGED", "SET_TURN", "ENTER_STATE", "KICK_PLAYER",
// "OWNER_CHANGED". The game reads its own full state, "START_MATCH" and "GAMEOVER" with the
// frame's readers and calls beginMatch(), endMatch() and the seat board.
class TableController : public entry::TableInterface {
public:
    struct Setup {
        QString gameKey;    // "1"
        QString controller; // "TLMNControler"
        QString scene;      // "TLMN": the screen marker for the table list
        QString title;      // the title's game name
        int seats = 4;
        // The tables take one finger at a time: a second one could drag a second card.
        bool multiTouch = false;
        // "SET_TURN" of the count-down carries no seconds gone (SetTurn::readShortCountdown).
        bool shortCountdownTurn = false;
        // A kick's message waits for the table list, which shows it once it has loaded.
        bool kickMessageOnTableList = false;
        // A change for a slot already taken replaces its player without the "join_table" sound.
        bool joinSoundForNewSeatOnly = false;
        // Another seat's profile offers the owner the kick ("kick" mode); else it opens plain.
        bool kickFromProfile = false;
    };
    // The widgets the frame drives, from the game's scene.
    struct Widgets {
        std::vector<SeatView> seats;
        QString emptyAvatar;
        engine::Text* title = nullptr;
        engine::Text* countdown = nullptr;
    };

    TableController(Setup setup, Widgets widgets);
    ~TableController() override;

    // The live table, of whatever game; null when none.
    static TableController* live();

    const Setup& setup() const { return m_setup; }
    const SeatBoard& board() const { return m_board; }
    const StateList& states() const { return m_states; }
    const TableState* currentState() const { return m_states.find(m_currentState); }
    bool isPlaying() const { return m_playing; }
    const HandlerScope& handlers() const { return m_handlers; }
    const LeaveFlow& leaveFlow() const { return m_leave; }
    const TurnClock& turnClock() const { return m_clock; }
    const StartCountdown& countdown() const { return m_countdown; }
    const MatchScope& matchScope() const { return m_match; }

    // --- entry::TableInterface ---
    bool regQuit() const override { return m_leave.registered(); }
    void setRegQuit(bool on) override { m_leave.setRegistered(on); }
    void showChatPanels(const QString& sender, const QString& text, const QString& emoticonCode,
                        const QString& picture) override;
    void showChatBox() override;
    void showPlayerInfo(int seat) override;
    void balanceChanged(std::int32_t slotId, std::int64_t chipBalance, std::int64_t secondBalance) override;

    // The leave button, and the way back when allowed.
    void showNoti() { m_leave.press(); }
    bool backToTableList() { return m_leave.leave(); }

protected:
    void awake() override;
    void start() override;
    void update(double dt) override;
    void onDestroy() override;

    // The game's own lasting handlers (added through handlers()).
    virtual void registerGameHandlers(HandlerScope& scope) = 0;
    // The game's full-state request.
    virtual void requestTableData() = 0;
    // A match runs that the player takes part in: leaving waits for its end.
    virtual bool playerInMatch() const;
    // The seat of a player who sat down or left has been drawn.
    virtual void seatChanged(const SeatRecord& change, SeatBoard::Change what);
    // Every seat was drawn again round a new own slot.
    virtual void seatsRotated() {}
    virtual void turnSet(const SetTurn& turn);
    // The start count-down of `seconds` (below 1: stopped).
    virtual void countdownSet(int seconds);
    virtual void stateEntered(const TableState& state);
    // "ENTER_STATE" named a state the table does not hold (logged already).
    virtual void stateUnknown(int id) { (void)id; }
    // The leave was accepted (or the player put out): the table lets go of what it drives.
    virtual void leaving() {}
    virtual void leaveRegistered(bool on) { (void)on; }
    virtual QString avatarOf(int seat) const;
    virtual engine::Image* ringOf(int seat) const;

    // --- for the games ---
    HandlerScope& handlerScope() { return m_handlers; }
    ActionSender& actions() { return m_actions; }
    SeatBoard& seatBoard() { return m_board; }
    MatchScope& match() { return m_match; }
    TurnClock& clock() { return m_clock; }
    StartCountdown& startCountdown() { return m_countdown; }
    LeaveFlow& leave() { return m_leave; }
    void setPlaying(bool on) { m_playing = on; }
    // A new match ("START_MATCH"): what the last one still had to do is cancelled, a match runs.
    void beginMatch();
    // The match's "GAMEOVER", once the game has drawn it: a registered leave goes out now, and
    // until the next match the leave button leaves at once.
    void endMatch();
    // The state list and the snapshot of a full state, read already: states, seats, turn.
    void applyTableState(StateList states, const TableBlock& block);
    // Enters a state by id; an id the table does not hold is logged and skipped.
    void enterState(int id);
    // Stops every tween of the table's own nodes.
    void stopTableTweens();

private:
    void onSlotInTableChanged(protocol::InPacket& frame);
    void onSetTurn(protocol::InPacket& frame);
    void onEnterState(protocol::InPacket& frame);
    void onKickPlayer(protocol::InPacket& frame);
    void onOwnerChanged(protocol::InPacket& frame);

    Setup m_setup;
    Widgets m_widgets;
    HandlerScope m_handlers;
    ActionSender m_actions;
    SeatBoard m_board;
    SeatTaps m_taps;
    SeatChat m_chat;
    StartCountdown m_countdown;
    TurnClock m_clock;
    MatchScope m_match;
    LeaveFlow m_leave;
    StateList m_states = StateList::clientStates();
    int m_currentState = StateList::kWaitStart;
    bool m_playing = false;
    bool m_registered = false;
};

} // namespace games::table
