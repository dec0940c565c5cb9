#pragma once

#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>

class QWidget;

namespace engine {

class Engine;
class EngineWidget;

// The desktop window that shows an engine: draws the reference screen letterboxed into the
// window, turns mouse, touch, wheel and keys into engine input, and runs the frame loop on
// real time.
class Window {
public:
    Window(Engine& engine, const QString& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void show(QSize size = {});
    void resize(QSize size);
    QSize size() const;
    // Steps the engine about 60 times a second with the real elapsed time (capped at 0.1 s
    // so a stall does not make timers jump).
    void startFrameLoop();
    void stopFrameLoop();
    // Maps a point of the window to a world point of the reference screen.
    bool windowToWorld(QPointF windowPoint, QPointF* world) const;

    // The widget of the window that shows `engine`, for views placed over it; null when none.
    static QWidget* widgetOf(const Engine& engine);

private:
    std::unique_ptr<EngineWidget> m_widget;
};

} // namespace engine
