/*
 * Builds a titled panel the first time a title is asked for and finds it again by node name
 * afterwards. The close button is wired once, but the action it runs sits in a component on the
 * panel and is replaced at every call. Closing only deactivates the panel, so the node remains for
 * the next call.
 */
#include "entry/openers/placeholder_panel.h"

#include "engine/layout.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "entry/shell.h"
#include "entry/shell_style.h"

#include <memory>

namespace entry {

namespace {
const QString kPrefix = QStringLiteral("Placeholder:");

// Holds the current close action, so a panel reused by another caller closes for that one.
struct PlaceholderClose : engine::Component {
    std::function<void()> action;
};
} // namespace

engine::Node* showPlaceholderPanel(const QString& title, std::function<void()> onClose)
{
    LoadingControl* shell = LoadingControl::instance();
    if (!shell || !shell->layout().areas)
        return nullptr;
    engine::Node* layer = shell->layout().areas;
    // The title is part of the node name and so decides which panel is reused: "NẠP TIỀN" gives
    // "Placeholder:NẠP TIỀN".
    const QString name = kPrefix + title;
    engine::Node* panel = layer->findChild(name);
    if (!panel) {
        engine::Layout parent(layer);
        engine::Layout built = style::addTitledPanel(parent, name, 900, 460, title);
        built.add("Body").pos(0, 0).size(800, 80).text(QStringLiteral("Đang phát triển"), 32, style::kBody);
        engine::Button* close = style::addButton(built, QStringLiteral("Close"), QStringLiteral("Đóng"), 0, -150,
                                                        style::kCancelButton);
        panel = built.node();
        auto* holder = panel->addComponent<PlaceholderClose>();
        engine::Weak<engine::Node> weakPanel(panel);
        engine::Weak<PlaceholderClose> weakHolder(holder);
        close->addOnClick([weakPanel, weakHolder] {
            if (engine::Node* shown = weakPanel.get())
                shown->setActive(false);
            // The action is copied before it runs, because it may show this panel again and so
            // replace the stored function while it is still executing.
            if (PlaceholderClose* h = weakHolder.get())
                if (auto action = h->action)
                    action();
        });
    }
    // Done for new and reused panels alike; an empty onClose also clears the previous caller's
    // action.
    if (auto* holder = panel->getComponent<PlaceholderClose>())
        holder->action = std::move(onClose);
    panel->setAsLastSibling();
    panel->setActive(true);
    return panel;
}

} // namespace entry
