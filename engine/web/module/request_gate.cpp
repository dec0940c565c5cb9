/*
 * Checks each request the browser is about to make against a locked copy of the policy, and
 * blocks, counts and logs those it does not allow.
 */
#include "engine/web/module/request_gate.h"

#include "engine/log.h"

#include <QDebug>

namespace engine {

void RequestGate::setPolicy(const WebPolicy& policy)
{
    std::lock_guard lock(m_lock);
    m_policy = policy;
}

void RequestGate::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const QUrl address = info.requestUrl();
    bool allowed = false;
    {
        // Held for the policy check alone, so a setPolicy call does not wait for the logging.
        std::lock_guard lock(m_lock);
        allowed = m_policy.allows(address);
    }
    if (allowed)
        return;
    info.block(true);
    ++m_blocked;
    // Queries may carry tokens: the log names the place only.
    qCInfo(lcEngine) << "web view: blocked a request to"
            << address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace engine
