#pragma once

#include "engine/web/web_policy.h"

#include <QWebEngineUrlRequestInterceptor>
#include <atomic>
#include <mutex>

namespace engine {

// Sits on a web view's profile and blocks, before it leaves the machine, every request its
// policy does not allow: a page on an allowed host gets no scripts, pictures, styles or
// fetches from any other host. The browser may ask from another thread, so the gate keeps
// its own copy of the policy under a lock. Private to the engine.
class RequestGate : public QWebEngineUrlRequestInterceptor {
public:
    explicit RequestGate(WebPolicy policy) : m_policy(std::move(policy)) {}

    void setPolicy(const WebPolicy& policy);
    int blockedCount() const { return m_blocked; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    std::mutex m_lock;
    WebPolicy m_policy;
    std::atomic<int> m_blocked{0};
};

} // namespace engine
