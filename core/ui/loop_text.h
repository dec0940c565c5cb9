#pragma once

#include "engine/component.h"
#include "engine/object.h"

#include <QPointF>
#include <QStringList>
#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

// The lobby's news ticker: its children are text items moving sideways through a mask; the
// item that leaves on the left goes to the right end of the row and, once the player is logged
// in and the server's lines have come, shows one of them picked at random.
// Lines come from the server: they are shown as they are, never as markup.
class LoopText : public engine::Cloneable<LoopText> {
public:
    // The ticker lines of the lobby's ticker message.
    void OnLoginSuccess(const QStringList& lines);
    const QStringList& tickerLines() const { return m_tickerLines; }
    bool hasTickerLines() const { return m_linesSet; }

    engine::Node* maskPanel() const { return m_maskPanel.get(); }
    void setMaskPanel(engine::Node* mask) { m_maskPanel = mask; }
    QPointF direction() const { return m_direction; }
    void setDirection(QPointF direction) { m_direction = direction; }
    QPointF speed() const { return m_speed; }
    void setSpeed(QPointF speed) { m_speed = speed; }
    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset) { m_offset = offset; }
    // Who says whether the player is logged in; by default the app state.
    void setLoginCheck(std::function<bool()> check) { m_loginCheck = std::move(check); }

    // Left to right.
    std::vector<engine::Node*> tickerItems() const;

    void remapReferences(const engine::CloneMap& map) override;

protected:
    void start() override;
    void update(double dt) override;

private:
    bool loggedIn() const;
    void recycleFront();
    static void showLine(engine::Node& item, const QString& line);

    engine::Weak<engine::Node> m_maskPanel;
    QPointF m_direction{0, -1};
    QPointF m_speed{0, 100};
    QPointF m_offset;
    QStringList m_tickerLines;
    bool m_linesSet = false;
    std::function<bool()> m_loginCheck;
    std::vector<engine::Weak<engine::Node>> m_items;
};

} // namespace ui
