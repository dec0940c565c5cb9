#include "entry/loading_ui_panel.h"

#include "engine/node.h"
#include "engine/object.h"

namespace entry {

namespace {
engine::Weak<LoadingUIPanel> g_instance;
}

LoadingUIPanel* LoadingUIPanel::instance()
{
    return g_instance.get();
}

void LoadingUIPanel::Show() {}

void LoadingUIPanel::Hide()
{
    if (LoadingUIPanel* cover = g_instance.get())
        cover->node()->setActive(false);
}

void LoadingUIPanel::awake()
{
    if (g_instance && g_instance.get() != this) {
        m_duplicate = true;
        node()->destroy();
        return;
    }
    g_instance = this;
}

void LoadingUIPanel::start()
{
    if (!m_duplicate)
        node()->setActive(false);
}

void LoadingUIPanel::onDestroy()
{
    if (g_instance.get() == this)
        g_instance.reset();
}

} // namespace entry
