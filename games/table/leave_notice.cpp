/*
 * Sets the notice's text and the icon's direction, then shows the notice and hides it again by a
 * delayed call.
 */
#include "games/table/leave_notice.h"

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/widgets/text.h"

#include <QPointF>

namespace games::table {

void LeaveNotice::show(const Widgets& widgets, bool registered)
{
    if (widgets.text)
        widgets.text->setText(registered ? QStringLiteral("Bạn đã đăng ký rời bàn.")
                                         : QStringLiteral("Bạn đã hủy đăng ký rời bàn."));
    if (widgets.icon)
        widgets.icon->setScale(QPointF(registered ? -1 : 1, 1));
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    if (!widgets.notice || !eng)
        return;
    widgets.notice->setActive(true);
    // Without this the older call would cut the new notice short: shown again after 1.5 seconds,
    // it would vanish 0.5 seconds later.
    eng->delays().cancel(m_hide);
    engine::Weak<engine::Node> weak(widgets.notice);
    m_hide = eng->delay(m_owner, kShownSeconds, [weak] {
        if (engine::Node* n = weak.get())
            n->setActive(false);
    });
}

} // namespace games::table
