#include "core/ui/loop_text.h"

#include "core/services/app_state.h"
#include "core/ui/mask_exit.h"
#include "core/ui/ui_log.h"
#include "engine/clone_map.h"
#include "engine/node.h"
#include "engine/widgets/markup.h"
#include "engine/widgets/text.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// The fixed gap the ticker keeps between two items, on top of the scene's offset.
constexpr double kItemGap = 100;
} // namespace

void LoopText::OnLoginSuccess(const QStringList& lines)
{
    m_tickerLines = lines;
    m_linesSet = true;
}

std::vector<engine::Node*> LoopText::tickerItems() const
{
    std::vector<engine::Node*> out;
    for (const auto& item : m_items)
        if (engine::Node* n = item.get())
            out.push_back(n);
    return out;
}

void LoopText::start()
{
    std::vector<engine::Node*> children;
    for (const auto& child : node()->children())
        if (!child->isDestroying())
            children.push_back(child.get());
    std::stable_sort(children.begin(), children.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->localPosition().x() < b->localPosition().x();
    });
    m_items.assign(children.begin(), children.end());
}

bool LoopText::loggedIn() const
{
    return m_loginCheck ? m_loginCheck() : services::AppState::instance().isLoggedIn;
}

void LoopText::update(double dt)
{
    std::erase_if(m_items, [](const engine::Weak<engine::Node>& n) { return !n || n->isDestroying(); });
    if (m_items.empty())
        return;
    const QPointF step(m_speed.x() * m_direction.x() * dt, m_speed.y() * m_direction.y() * dt);
    for (const auto& item : m_items)
        item->setPosition(item->position() + step);
    engine::Node* mask = m_maskPanel.get();
    if (!mask || m_items.size() < 2)
        return;
    for (size_t guard = 0; guard < m_items.size(); ++guard) {
        if (!hasLeftMask(*m_items.front(), *mask, Qt::Horizontal))
            break;
        recycleFront();
    }
}

void LoopText::recycleFront()
{
    engine::Node* item = m_items.front().get();
    // Every line may come up; an empty list leaves the item's text as it was.
    if (m_linesSet && !m_tickerLines.isEmpty() && loggedIn()) {
        const int pick = platform::services().random().integer(0, int(m_tickerLines.size()));
        if (pick >= 0 && pick < m_tickerLines.size())
            showLine(*item, m_tickerLines[pick]);
    }
    // Edge to edge: the new item starts past the right edge of the last one, whatever the
    // pivots and however long its line.
    const engine::Node* last = m_items.back().get();
    const double lastRight = last->localPosition().x() + last->size().width() * (1 - last->pivot().x());
    const double x = lastRight + m_offset.x() + kItemGap + item->size().width() * item->pivot().x();
    item->setLocalPosition(QPointF(x, item->localPosition().y()));
    std::rotate(m_items.begin(), m_items.begin() + 1, m_items.end());
}

void LoopText::showLine(engine::Node& item, const QString& line)
{
    engine::Text* text = item.getComponent<engine::Text>();
    const bool own = text != nullptr;
    if (!text)
        text = item.getComponentInChildren<engine::Text>(true);
    if (!text) {
        qCWarning(lcUi) << "ticker item" << item.name() << "has no text";
        return;
    }
    text->setText(text->richText() ? engine::escapeMarkup(line) : line);
    if (own) // the item is as wide as its line, so the next one is placed after all of it
        item.setSize(std::ceil(text->preferredSize(0).width()) + 2, item.size().height());
}

void LoopText::remapReferences(const engine::CloneMap& map)
{
    m_maskPanel = map.map(m_maskPanel);
    for (auto& item : m_items)
        item = map.map(item);
}

} // namespace ui
