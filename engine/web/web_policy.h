#pragma once

#include <QStringList>
#include <QUrl>

namespace engine {

// Which addresses a web view may show: web addresses on the listed hosts (compared without
// regard to case, exactly: a sub-domain is another host), and only over https unless plain
// http is allowed too. Everything else, file and script addresses included, is refused.
struct WebPolicy {
    QStringList hosts;
    bool httpsOnly = true;

    bool allows(const QUrl& address) const;
    // A web address (http or https) that the view refuses may still go to the device's browser.
    static bool isWebAddress(const QUrl& address);
};

} // namespace engine
