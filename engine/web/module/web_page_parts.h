#pragma once

#include "engine/web/module/locked_page.h"
#include "engine/web/module/request_gate.h"
#include "engine/web/web_module.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <memory>

namespace engine {

// The browser objects behind one WebView, torn down page before profile, and the profile
// before the gate on its requests. A view over a window belongs to that window's widget too,
// so it is held by a guarded pointer.
class WebPageParts : public webmodule::Page {
public:
    WebPageParts(const WebPolicy& policy, QWidget* host, Hooks hooks);
    ~WebPageParts() override;

    QWidget* widget() const override { return m_view.data(); }
    void setPolicy(const WebPolicy& policy) override { m_gate->setPolicy(policy); }
    int blockedCount() const override { return m_gate->blockedCount(); }
    void setCookie(const QUrl& origin, const QByteArray& name, const QByteArray& value, bool httpOnly) override;
    void load(const QUrl& address) override { m_page->load(address); }
    QUrl url() const override { return m_page->url(); }
    QString title() const override { return m_page->title(); }

private:
    std::unique_ptr<RequestGate> m_gate;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<LockedPage> m_page;
    QPointer<QWebEngineView> m_view;
};

} // namespace engine
