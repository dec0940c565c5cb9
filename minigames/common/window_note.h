#pragma once

#include "engine/object.h"
#include "engine/routine.h"

#include <QString>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace minigames {

class WindowScope;

// A window's short note (a refund, a payout): shown for some seconds, then hidden. One at a
// time, in its slot of the window's scope: a new note stops the old one's timer, so it is
// shown for its own seconds in full.
class WindowNote {
public:
    // `pill` is shown and hidden with the note; `text` lies on it.
    WindowNote(WindowScope& scope, int slot, engine::Node* pill, engine::Text* text);

    void show(const QString& text, double seconds);
    void hide();
    bool shown() const;

private:
    static engine::Routine hideAfter(engine::Weak<engine::Node> pill, double seconds);

    WindowScope& m_scope;
    int m_slot;
    engine::Weak<engine::Node> m_pill;
    engine::Weak<engine::Text> m_text;
};

} // namespace minigames
