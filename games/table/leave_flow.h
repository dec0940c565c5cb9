#pragma once

#include "engine/object.h"

#include <QString>
#include <functional>

namespace engine {
class Component;
}

namespace games::table {

// The way out of a table, one rule for every table. The leave button leaves at once when the
// player may, and while their match runs toggles a leave registered for the match end instead.
// The match ends at its "GAMEOVER": a registered leave goes out there and then, before any next
// "START_MATCH" can deal the player in again, and from then until that next match the button
// leaves at once. Leaving asks "ENTER_PARENT_PLACE"; only when the server accepts are the
// table's handlers removed and its tweens stopped (`onAccepted`), the screen marked for the table
// list and the list loaded. A refusal keeps the table live and following the server, and takes
// the registration back (its icon turned back too).
class LeaveFlow {
public:
    struct Hooks {
        std::function<bool()> mustStay;            // a match runs that the player is in
        std::function<void(bool on)> registered;   // the registration changed (its notice)
        std::function<void()> onAccepted;          // the table lets go of everything
    };

    LeaveFlow(engine::Component* owner, QString screenName, Hooks hooks)
        : m_owner(owner), m_screenName(std::move(screenName)), m_hooks(std::move(hooks))
    {
    }

    bool registered() const { return m_registered; }
    void setRegistered(bool on) { m_registered = on; }
    bool requesting() const { return m_requesting; }
    bool leaving() const { return m_leaving; }

    // The leave button.
    void press();
    // Leaves unless the player must stay and no leave is registered; true when asked.
    bool leave();
    // Put out by the server: no request, the table list of the "K" kind, the message shown.
    void kicked(const QString& message);

    // A match begins ("START_MATCH", or a full state): a leave asked for now waits for its end
    // when the player takes part in it.
    void matchStarted() { m_matchOver = false; }
    // The match's "GAMEOVER": the registered leave goes out now.
    void matchEnded();
    bool matchOver() const { return m_matchOver; }

private:
    bool mustStay() const;
    void request();
    void goToTableList(const QString& marker);

    engine::Component* m_owner;
    QString m_screenName;
    Hooks m_hooks;
    bool m_registered = false;
    // The player was told of the registration (the notice, the icon turned round).
    bool m_announced = false;
    bool m_matchOver = false;
    bool m_requesting = false;
    bool m_leaving = false;
};

} // namespace games::table
