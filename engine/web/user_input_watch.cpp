/*
 * Filters the events of a widget tree and restarts one timer on the player's clicks, touches and
 * link keys. recent() then compares that timer with the window, so the caller learns whether input
 * came just before.
 */
#include "engine/web/user_input_watch.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace engine {

UserInputWatch::UserInputWatch(QWidget* view)
{
    watch(view);
}

void UserInputWatch::watch(QObject* object)
{
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool UserInputWatch::recent() const
{
    // An input 999 ms ago still counts, one 1000 ms ago does not.
    return m_lastInput.isValid() && m_lastInput.elapsed() < kWindowMs;
}

bool UserInputWatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // watch() goes down into the child's own children too. Installing the same filter twice on
        // an object does not deliver events twice.
        watch(static_cast<QChildEvent*>(event)->child());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        m_lastInput.start();
        break;
    case QEvent::KeyPress:
        // Only the keys that follow a link: typing into a page's field opens nothing.
        if (const int key = static_cast<QKeyEvent*>(event)->key();
            key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            m_lastInput.start();
        break;
    default:
        break;
    }
    // False passes the event on: the watch only observes, and the page still gets its input.
    return false;
}

} // namespace engine
