/*
 * Gives a test a web view set up like the account pages and a way to read what a page's script
 * reports through its title.
 */
#include "tests/entry/forms/forms_web_fixture.h"

#include "engine/node.h"
#include "entry/forms/account_web_view_setup.h"

namespace entry::test {

WebViewFixture::WebViewFixture()
{
    engine::Node* node = world.engine().root().createChild(QStringLiteral("View"));
    node->setSize(800, 600);
    view = node->addComponent<engine::WebView>();
    configureAccountWebView(*view);
    // Set after the account setup, so this policy is the one that holds.
    view->setPolicy(engine::WebPolicy{{QStringLiteral("127.0.0.1")}, false});
}

QString WebViewFixture::titleAfter(const QString& path, const QString& prefix)
{
    if (!view->load(pages.url(path)))
        return QStringLiteral("not loaded");
    // The result is dropped: after a timeout the caller gets the title as it is.
    world.stepUntil([&] { return view->title().startsWith(prefix); }, 15000);
    return view->title();
}

} // namespace entry::test
