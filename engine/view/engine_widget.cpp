#include "engine/view/engine_widget.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/renderer.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>
#include <algorithm>

namespace engine {

EngineWidget::EngineWidget(Engine& engine) : m_engine(engine)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(320, 180);
    // A coarse timer drifts by a few milliseconds a tick, which a reply waiting for the next
    // frame feels; the precise one keeps the frames even.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &EngineWidget::tick);
}

void EngineWidget::startLoop()
{
    m_elapsed.start();
    m_timer.start(16);
    // The first frame at once: the first screen is built before the window's first paint.
    tick();
}

void EngineWidget::stopLoop()
{
    m_timer.stop();
}

void EngineWidget::tick()
{
    const double dt = std::min(0.1, m_elapsed.restart() / 1000.0);
    m_engine.step(dt);
    // A frame that built a scene runs the next one at once, so its components start (and a
    // scene that only leads on to another, as the first one does, is never painted).
    for (int more = 0; more < kBuildThroughFrames && m_engine.scenes().loadCount() != m_loadsSeen; ++more) {
        m_loadsSeen = m_engine.scenes().loadCount();
        m_engine.step(0);
    }
    m_loadsSeen = m_engine.scenes().loadCount();
    // Only what changed is repainted; a frame that changed nothing draws nothing.
    const QRegion changed = m_drawer.refresh(m_engine.root(), size());
    if (!changed.isEmpty())
        update(changed);
}

bool EngineWidget::toWorld(QPointF widgetPoint, QPointF* world) const
{
    bool invertible = false;
    const QTransform inv = letterbox(size()).inverted(&invertible);
    if (!invertible)
        return false;
    *world = Input::fromScreen(inv.map(widgetPoint));
    return true;
}

void EngineWidget::paintEvent(QPaintEvent* event)
{
    // Input between frames may have changed the tree: repaint the rest of it next.
    const QRegion changed = m_drawer.refresh(m_engine.root(), size()) - event->region();
    if (!changed.isEmpty())
        update(changed);
    QPainter painter(this);
    m_drawer.paint(painter, event->region());
}

void EngineWidget::mousePressEvent(QMouseEvent* event)
{
    QPointF world;
    if (event->button() == Qt::LeftButton && toWorld(event->position(), &world))
        m_engine.input().pointerDown(-1, world);
}

void EngineWidget::mouseMoveEvent(QMouseEvent* event)
{
    QPointF world;
    if (toWorld(event->position(), &world))
        m_engine.input().pointerMove(-1, world);
}

void EngineWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QPointF world;
    if (event->button() == Qt::LeftButton && toWorld(event->position(), &world))
        m_engine.input().pointerUp(-1, world);
}

void EngineWidget::wheelEvent(QWheelEvent* event)
{
    QPointF world;
    if (toWorld(event->position(), &world))
        m_engine.input().scroll(world, QPointF(event->angleDelta()) / 8.0);
}

void EngineWidget::keyPressEvent(QKeyEvent* event)
{
    m_engine.input().key(KeyEvent{event->key(), event->text(), int(event->modifiers())});
}

void EngineWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed characters (Vietnamese tone marks) arrive here rather than as key presses.
    if (!event->commitString().isEmpty())
        m_engine.input().key(KeyEvent{0, event->commitString(), 0});
    event->accept();
}

bool EngineWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        for (const QEventPoint& p : touch->points()) {
            QPointF world;
            if (!toWorld(p.position(), &world))
                continue;
            const int id = std::max(0, p.id());
            if (p.state() == QEventPoint::Pressed)
                m_engine.input().pointerDown(id, world);
            else if (p.state() == QEventPoint::Released || event->type() == QEvent::TouchCancel)
                m_engine.input().pointerUp(id, world);
            else
                m_engine.input().pointerMove(id, world);
        }
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

} // namespace engine
