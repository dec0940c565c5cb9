#pragma once

#include "engine/object.h"

#include <QString>
#include <array>
#include <functional>

namespace engine {
class Button;
class Component;
class Node;
class Text;
} // namespace engine
namespace protocol {
class InPacket;
}

namespace games::boards {

// What a chess table knows of its player's place at it, set by the table's frame as its data
// comes and read by the way back.
struct SeatState {
    bool isSeated = false;
    bool matchRunning = false;
    bool isOwner = false;
    bool leaveRegistered = false;
};

// The table's widgets the way back drives; any of them may be missing.
struct NavigationWidgets {
    engine::Node* chessPopupBack = nullptr; // the leave popup of a running match
    engine::Node* chessPopupNotify = nullptr;
    engine::Text* chessPopupNotifyText = nullptr;
    // 0 shown while no leave is registered, 1 while one is.
    std::array<engine::Node*, 2> chessWaitBackButton{};
    // 0 the sit-down button, 1 the stand-up button.
    std::array<engine::Node*, 2> seatButtons{};
};

// A chess table's way back to the wait room, shared by both chess tables: leaving at once or
// after a running match, taking a seat and leaving it, and entering the table again. The table
// is left, its lasting handlers removed and the player's modes reset only once the server
// accepts "ENTER_PARENT_PLACE"; a refusal leaves the player where they were, at a working table.
//
//   m_way = std::make_unique<TableNavigation>(*this, widgets, TableNavigation::Hooks{...});
//   m_way->chessBackToWaitRoom(true); // the back button
class TableNavigation {
public:
    static constexpr double kPopupSeconds = 0.3;
    static constexpr double kNoticeSeconds = 1.0;

    struct Hooks {
        // The table's lasting handlers, removed when the server lets the player go.
        std::function<void()> removeHandlers;
        // The reply to "ENTER_PLACE" of requestEnterPlace.
        std::function<void(protocol::InPacket&)> entered;
        // After the server took a seat change: the table may hide what the match hides.
        std::function<void()> seatChanged = {};
    };

    TableNavigation(engine::Component& table, NavigationWidgets widgets, Hooks hooks);

    // The back button: while seated in a running match it shows (true) or hides (false) the
    // leave popup; otherwise it leaves at once. In replay mode it goes back where the review
    // was opened from.
    void chessBackToWaitRoom(bool show);
    void chessOpenWaitRoom();
    // Registers (true) or cancels (false) leaving once the match ends.
    void chessBackWait(bool registerLeave);
    // Sits down (1) or stands up (0) once the server agrees.
    void chessChangeClientMode(int mode);
    void requestEnterPlace();
    void showNotice(const QString& text);
    void chessCloseNotify();

    SeatState& seat() { return m_seat; }
    const SeatState& seat() const { return m_seat; }
    bool leaving() const { return m_leaving; }

private:
    void onLeft();
    void slidePopup(bool show);
    void showBackButtons(bool registered);
    void showSeatButtons(bool seated);
    static void show(engine::Node* node, bool shown);

    engine::Component& m_table;
    engine::Weak<engine::Component> m_self;
    NavigationWidgets m_widgets;
    Hooks m_hooks;
    SeatState m_seat;
    bool m_leaving = false;
    bool m_noticeTimer = false;
};

} // namespace games::boards
