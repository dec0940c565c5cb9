/*
 * Declares a widget that steps the engine from a timer, passes Qt events to its input and repaints
 * the regions its drawer reports as changed.
 */
#pragma once

#include "engine/screen_drawer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace engine {

class Engine;

// The Qt widget behind Window; private to the engine.
class EngineWidget : public QWidget {
public:
    explicit EngineWidget(Engine& engine);

    void startLoop();
    void stopLoop();
    bool toWorld(QPointF widgetPoint, QPointF* world) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;

private:
    void tick();

    // Limits the extra zero-time steps in one tick, so scenes that keep loading others cannot hold
    // it forever.
    static constexpr int kBuildThroughFrames = 4;

    // Not owned; the engine must outlive the widget.
    Engine& m_engine;
    std::uint64_t m_loadsSeen = 0;
    ScreenDrawer m_drawer;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

} // namespace engine
