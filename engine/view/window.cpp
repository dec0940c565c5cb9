#include "engine/view/window.h"

#include "engine/engine.h"
#include "engine/view/engine_widget.h"

namespace engine {

Window::Window(Engine& engine, const QString& title) : m_widget(std::make_unique<EngineWidget>(engine))
{
    m_widget->setWindowTitle(title);
}

Window::~Window() = default;

void Window::show(QSize size)
{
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
