/*
 * Runs a draggable floating button that sends commands without fields and shows their replies.
 * Requests pass through send(), which binds a member function to the reply; onRules() and onSent()
 * decode it with readWhole(), so a malformed reply shows nothing. Pointer events move the node,
 * and onEndDrag() lets settle() pick its resting place. The latest instance to run awake() is the
 * one instance() returns.
 */
#include "games/table/vua_bai_dep.h"

#include "core/net/server_connection.h"
#include "core/protocol/command_table.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "games/table/games_log.h"
#include "games/table/table_frames.h"

#include <algorithm>

namespace games::table {

namespace {
VuaBaiDepController* s_instance = nullptr;
} // namespace

VuaBaiDepController::VuaBaiDepController(engine::Node* rulesPanel, engine::Text* rulesText)
    : m_rulesPanel(rulesPanel), m_rulesText(rulesText)
{
}

VuaBaiDepController* VuaBaiDepController::instance()
{
    return s_instance;
}

void VuaBaiDepController::awake()
{
    s_instance = this;
    m_canSent = false;
}

void VuaBaiDepController::onDestroy()
{
    // With two panels, destroying the older must not clear the pointer the newer one set in
    // awake().
    if (s_instance == this)
        s_instance = nullptr;
}

bool VuaBaiDepController::sendable(const QString& command)
{
    return protocol::CommandTable::GetInstance().FindCode(command).has_value();
}

bool VuaBaiDepController::send(const QString& command, void (VuaBaiDepController::*onReply)(protocol::InPacket&))
{
    if (!sendable(command)) {
        qCWarning(lcGames) << "beautiful hand:" << command << "has no code in the command table; nothing sent";
        return false;
    }
    net::ServerConnection* connection = net::ServerConnection::Current();
    // Unlike a missing code, a missing connection is not logged; the caller sees only false.
    if (!connection)
        return false;
    protocol::OutPacket request(command);
    request.WriteHeader();
    // The callback holds a plain this, so the request also names this component as its owner.
    connection->request(request.ToBytes(), [this, onReply](protocol::InPacket& reply) { (this->*onReply)(reply); },
                        {.owner = this});
    return true;
}

bool VuaBaiDepController::showRule()
{
    return send(QString::fromLatin1(kRulesCommand), &VuaBaiDepController::onRules);
}

QString VuaBaiDepController::readRules(protocol::InPacket& reply)
{
    // A count of zero or less gives an empty text, with which onRules() still opens the panel.
    const int count = reply.ReadInt();
    QString text;
    for (int i = 0; i < count; ++i)
        text += reply.ReadString();
    return text;
}

void VuaBaiDepController::onRules(protocol::InPacket& reply)
{
    const auto text = readWhole("BAIDEP.THELE", reply, &VuaBaiDepController::readRules);
    if (text)
        showRulesText(*text);
}

void VuaBaiDepController::showRulesText(const QString& text)
{
    // Each target is held weakly and tested by itself, so the panel opens even if the text widget
    // is gone.
    if (engine::Text* body = m_rulesText.get())
        body->setText(text);
    if (engine::Node* panel = m_rulesPanel.get()) {
        panel->setActive(true);
        panel->setAsLastSibling();
    }
}

void VuaBaiDepController::closeRule()
{
    if (engine::Node* panel = m_rulesPanel.get())
        panel->setActive(false);
}

bool VuaBaiDepController::showBaiDep(const QString& command)
{
    m_canSent = false;
    return send(command, &VuaBaiDepController::onSent);
}

void VuaBaiDepController::onSent(protocol::InPacket& reply)
{
    const auto text = readWhole("beautiful hand", reply, [](protocol::InPacket& p) { return p.ReadString(); });
    if (text)
        Utils::ShowError(*text);
}

void VuaBaiDepController::PlayCanSentAnim()
{
    // The flag is cleared before it is copied, so the shown value cannot become true while sending
    // is unavailable.
    if (!services::AppState::instance().handShowAvailable)
        m_canSent = false;
    m_canSentShown = m_canSent;
}

void VuaBaiDepController::buttonClick()
{
    if (!m_dragging && !services::AppState::instance().handShowAvailable)
        m_canSent = false;
}

QPointF VuaBaiDepController::settle(QPointF at, double width, QSizeF screen)
{
    // Half the width is the margin on both axes. With width 100 on a screen 720 high, y 700
    // becomes 670 and y 10 becomes 50.
    const double half = width / 2;
    double y = at.y();
    if (y >= screen.height() - half)
        y = screen.height() - half;
    if (y <= half)
        y = half;
    const double x = at.x() > (screen.width() - half) / 2 ? screen.width() - half : half;
    return {x, y};
}

void VuaBaiDepController::onBeginDrag(const engine::PointerEvent&)
{
    m_dragging = true;
}

void VuaBaiDepController::onDrag(const engine::PointerEvent& event)
{
    if (m_dragging)
        node()->setWorldPosition(event.position);
}

void VuaBaiDepController::onEndDrag(const engine::PointerEvent&)
{
    // World positions count from the screen's middle; the edges from its lower left corner.
    const QSizeF screen = engine::Engine::referenceSize();
    const QPointF corner(screen.width() / 2, screen.height() / 2);
    // On a 1280 by 720 screen, a panel 100 wide released at (-600, 300) becomes (40, 660), settles
    // at (50, 660) and goes back as (-590, 300).
    const QPointF settled = settle(node()->worldPosition() + corner, node()->size().width(), screen);
    node()->setWorldPosition(settled - corner);
    m_dragging = false;
}

} // namespace games::table
