/*
 * Leads the player to the recharge window along two routes. The direct one checks the login, swaps
 * the lobby shortcuts against the window and falls back to a placeholder panel when no window is
 * registered. The other fades a backdrop in, shows the window at full black and fades out again,
 * without checking the login or touching the shortcuts. Both change nodes through the shell's slot
 * list, where an empty slot is skipped.
 */
#include "entry/openers/recharge_entry.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "entry/forms/account_forms.h"
#include "entry/loading_ui_panel.h"
#include "entry/openers/placeholder_panel.h"
#include "entry/openers/shell_front.h"
#include "entry/shell_log.h"
#include "entry/shell_slots.h"

#include <QDebug>

namespace entry {

namespace {
engine::SingleLive<RechargeEntry, engine::Newcomer::LivesUnregistered> s_live;
} // namespace

RechargeEntry* RechargeEntry::instance()
{
    return s_live.get();
}

void RechargeEntry::awake()
{
    s_live.claim(this);
}

void RechargeEntry::onDestroy()
{
    s_live.release(this);
}

void RechargeEntry::openLoginForm()
{
    if (AccountForms* forms = AccountForms::instance())
        forms->showLogPanel(QStringLiteral("log"));
    else
        qCWarning(lcShell) << "recharge: no login form to ask for a login";
}

void RechargeEntry::setActive(int slot, bool on)
{
    if (engine::Node* node = m_slots.loadingGojList[slot]) {
        node->setActive(on);
        // Only showing raises the shell; hiding leaves the order as it is.
        if (on)
            raiseShellOver(node);
    }
}

void RechargeEntry::showRechargeScene(bool open)
{
    LoadingUIPanel::Show();
    OpenRecharge(open);
}

void RechargeEntry::OpenRecharge(bool open)
{
    const services::AppState& state = services::AppState::instance();
    if (!state.isLoggedIn) {
        openLoginForm();
        return;
    }
    setActive(FloatingShortcut, !open);
    // The events button is left alone while no event is open, otherwise closing the recharge would
    // show it.
    if (state.eventOpen)
        setActive(EventsButton, !open);
    // Closing only brings the shortcuts back; the recharge window's own node is not touched here.
    if (!open)
        return;
    if (m_slots.loadingGojList.has(RechargeWindow)) {
        setActive(RechargeWindow, true);
        return;
    }
    // No recharge window in this build: a stand-in whose close brings the shortcuts back.
    engine::Weak<RechargeEntry> self(this);
    showPlaceholderPanel(QStringLiteral("NẠP TIỀN"), [self] {
        if (RechargeEntry* entry = self.get())
            entry->OpenRecharge(false);
    });
}

void RechargeEntry::showRecharge(bool)
{
    engine::Node* backdrop = m_slots.loadingGojList[RechargeBackdrop];
    if (!backdrop)
        return;
    auto* picture = backdrop->getComponent<engine::Image>();
    if (!picture)
        return;
    auto setAlpha = [image = engine::Weak<engine::Image>(picture)](double alpha) {
        QColor c(0, 0, 0);
        c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
        if (image)
            image->setColor(c);
    };
    // Ends a fade still running from an earlier call, so that two tweens do not both set the
    // colour. Alpha goes to 0 before the node is activated, or the backdrop could appear with the
    // alpha it last had.
    engine::tween::kill(backdrop);
    setAlpha(0);
    setActive(RechargeBackdrop, true);
    engine::Weak<engine::Node> handle(backdrop);
    engine::Weak<RechargeEntry> self(this);
    // Either object may be gone when the first fade ends after 0.25 seconds, hence the weak
    // handles. The window appears at that moment, and the second fade takes another 0.25 seconds.
    engine::tween::value(backdrop, 0, 1, kFadeSeconds, setAlpha).onComplete([self, handle, setAlpha] {
        if (!self || !handle)
            return;
        self->setActive(RechargeWindow, true);
        // The backdrop stays active, see-through.
        engine::tween::value(handle.get(), 1, 0, kFadeSeconds, setAlpha);
    });
}

} // namespace entry
