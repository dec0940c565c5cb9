/*
 * Shows a pill with a text on it and lets a routine in the window's scope hide it when its seconds
 * are over. Whether a note is shown is read from the pill itself, not from a flag.
 */
#include "minigames/common/window_note.h"

#include "engine/node.h"
#include "engine/widgets/text.h"
#include "minigames/common/window_scope.h"

namespace minigames {

WindowNote::WindowNote(WindowScope& scope, int slot, engine::Node* pill, engine::Text* text)
    : m_scope(scope), m_slot(slot), m_pill(pill), m_text(text)
{
}

void WindowNote::show(const QString& text, double seconds)
{
    if (engine::Text* t = m_text.get())
        t->setText(text);
    if (engine::Node* pill = m_pill.get())
        pill->setActive(true);
    // Starting stops the old timer in the slot: a 4-second note shown 3 seconds into another
    // 4-second one stays its full 4, not 1.
    m_scope.startRoutine(m_slot, hideAfter(m_pill, seconds));
}

void WindowNote::hide()
{
    m_scope.stopRoutine(m_slot);
    if (engine::Text* t = m_text.get())
        t->setText(QString());
    if (engine::Node* pill = m_pill.get())
        pill->setActive(false);
}

bool WindowNote::shown() const
{
    const engine::Node* pill = m_pill.get();
    return pill && pill->activeSelf();
}

engine::Routine WindowNote::hideAfter(engine::Weak<engine::Node> pill, double seconds)
{
    co_await engine::WaitSeconds{seconds};
    // Only the pill is hidden here; the text keeps its words until the next `show` or `hide`.
    if (engine::Node* p = pill.get())
        p->setActive(false);
}

} // namespace minigames
