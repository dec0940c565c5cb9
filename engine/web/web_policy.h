#pragma once

#include <QStringList>
#include <QUrl>

namespace engine {

// Which addresses a web view may show and fetch, and what becomes of a navigation it does not
// show. Web addresses on the listed hosts pass (compared without regard to case, exactly: a
// sub-domain is another host), only over https unless plain http is allowed too. Everything
// else, file and script addresses included, is refused. Pure logic: the view asks it about
// every navigation and every request its pages make.
struct WebPolicy {
    // How a navigation started, as the browser reports it.
    enum class Navigation { LinkClicked, Typed, FormSubmitted, BackForward, Reload, Other, Redirect };
    enum class Verdict {
        Load,        // the view goes there
        OpenOutside, // the device's browser gets it; the view stays where it is
        Refuse,      // nothing happens but a log line
    };

    WebPolicy() = default;
    explicit WebPolicy(QStringList hosts, bool httpsOnly = true, QStringList handedOut = {})
        : hosts(std::move(hosts)), httpsOnly(httpsOnly), handedOut(std::move(handedOut))
    {
    }

    // The operator's own hosts.
    QStringList hosts;
    bool httpsOnly = true;
    // Hosts the program was handed pages on while it runs; they pass like the listed ones.
    QStringList handedOut;

    // A page, a frame or any request a page makes (script, picture, style, fetch).
    bool allows(const QUrl& address) const;
    // A navigation the view did not start itself. Only a link the player clicked in the main
    // frame (`byUser`: the click came from the player's own input, not from a script) may go
    // to the device's browser, and only when it is a web address.
    Verdict judge(const QUrl& address, Navigation how, bool mainFrame, bool byUser) const;

    // An http or https address with a host.
    static bool isWebAddress(const QUrl& address);
    // An https address with a host and no user name or password in front of it.
    static bool isSecurePage(const QUrl& address);
};

} // namespace engine
