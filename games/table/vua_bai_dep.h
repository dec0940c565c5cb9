#pragma once

// The beautiful-hand panel a card table carries: a small floating button that the player drags
// anywhere (it settles at the nearer side edge), with a rules button that asks the server for
// the bonus rules ("BAIDEP.THELE", shown in the rules panel) and a send button that sends the
// game's beautiful-hand command (its answer shown as a message). A command the client's command
// table does not hold cannot go out: it is logged and nothing is sent.
//
//   auto* panel = node->addComponent<VuaBaiDepController>(rulesPanel, rulesText);
//   panel->showBaiDep(QStringLiteral("MAUBINH.BAIDEP"));
#include "engine/component.h"
#include "engine/input.h"
#include "engine/object.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

namespace engine {
class Node;
class Text;
} // namespace engine
namespace protocol {
class InPacket;
}

namespace games::table {

class VuaBaiDepController : public engine::Component,
                            public engine::BeginDragHandler,
                            public engine::DragHandler,
                            public engine::EndDragHandler {
public:
    static constexpr const char* kRulesCommand = "BAIDEP.THELE";

    VuaBaiDepController(engine::Node* rulesPanel, engine::Text* rulesText);

    // The panel made last; null when none lives.
    static VuaBaiDepController* instance();

    bool canSent() const { return m_canSent; }
    bool dragging() const { return m_dragging; }
    // What the animation shows: it follows canSent only while sending is allowed.
    bool canSentShown() const { return m_canSentShown; }

    // Asks for the rules; false when the command cannot be sent.
    bool showRule();
    // The rules panel shown with `text` (the rules reply's joined texts).
    void showRulesText(const QString& text);
    void closeRule();
    // Sends `command` without fields and clears canSent at once; false when it cannot be sent.
    bool showBaiDep(const QString& command);
    void PlayCanSentAnim();
    void buttonClick();

    // Where a panel `width` wide released at `at` (screen pixels, origin lower left) settles:
    // kept within the screen's height, at the nearer side edge.
    static QPointF settle(QPointF at, double width, QSizeF screen);
    // The rules reply: a count, then that many texts, joined with nothing between them.
    static QString readRules(protocol::InPacket& reply);
    // Whether the client's command table holds `command`.
    static bool sendable(const QString& command);

    void onBeginDrag(const engine::PointerEvent&) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent&) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool send(const QString& command, void (VuaBaiDepController::*onReply)(protocol::InPacket&));
    void onRules(protocol::InPacket& reply);
    void onSent(protocol::InPacket& reply);

    engine::Weak<engine::Node> m_rulesPanel;
    engine::Weak<engine::Text> m_rulesText;
    bool m_canSent = false;
    bool m_canSentShown = false;
    bool m_dragging = false;
};

} // namespace games::table
