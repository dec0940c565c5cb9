/*
 * Forwards sizing, the frame loop and point mapping to the one widget each window owns, and keeps
 * a list of open windows so the widget can be found from its engine.
 */
#include "engine/view/window.h"

#include "engine/engine.h"
#include "engine/view/engine_widget.h"

#include <QList>
#include <utility>

namespace engine {

namespace {
// The open windows and the engine each shows.
QList<std::pair<const Engine*, EngineWidget*>> g_windows;
} // namespace

Window::Window(Engine& engine, const QString& title) : m_widget(std::make_unique<EngineWidget>(engine))
{
    m_widget->setWindowTitle(title);
    g_windows.append({&engine, m_widget.get()});
}

Window::~Window()
{
    // Runs before m_widget is destroyed, so the list does not keep a pointer to a deleted widget.
    g_windows.removeIf([this](const auto& entry) { return entry.second == m_widget.get(); });
}

QWidget* Window::widgetOf(const Engine& engine)
{
    // Searched from the back: if several windows show the same engine, the newest wins.
    for (auto it = g_windows.crbegin(); it != g_windows.crend(); ++it)
        if (it->first == &engine)
            return it->second;
    return nullptr;
}

void Window::show(QSize size)
{
    // The default QSize is empty, so show() without a size uses the reference size.
    if (size.isEmpty())
        size = Engine::referenceSize().toSize();
    m_widget->resize(size);
    m_widget->show();
}

void Window::resize(QSize size)
{
    m_widget->resize(size);
}

QSize Window::size() const
{
    return m_widget->size();
}

void Window::startFrameLoop()
{
    m_widget->startLoop();
}

void Window::stopFrameLoop()
{
    m_widget->stopLoop();
}

bool Window::windowToWorld(QPointF windowPoint, QPointF* world) const
{
    return m_widget->toWorld(windowPoint, world);
}

} // namespace engine
