/*
 * Gives an account web view its page policy and its handler for addresses opened outside it.
 */
#include "entry/forms/account_web_view_setup.h"

#include "engine/web/web_view.h"
#include "entry/forms/account_settings.h"
#include "entry/shell_log.h"
#include "platform/services.h"

namespace entry {

void configureAccountWebView(engine::WebView& view, const QStringList& handedOutHosts)
{
    view.setPolicy(engine::WebPolicy{AccountSettings::webHosts(), true, handedOutHosts});
    view.setOnOpenOutside([](const QUrl& address) {
        // The log names only the host, since a full address may carry session data.
        if (!platform::services().addressOpener().open(address))
            qCWarning(lcShell) << "cannot open a page on" << address.host();
    });
}

} // namespace entry
