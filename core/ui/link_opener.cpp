/*
 * Completes a written address, parses it strictly and passes on only a web URL with a host.
 */
#include "core/ui/link_opener.h"

#include "core/ui/ui_log.h"
#include "platform/services.h"

#include <QUrl>

namespace ui {

bool openLinkAddress(const QString& address)
{
    QString written = address.trimmed();
    if (written.startsWith(u"www.", Qt::CaseInsensitive))
        written.prepend(u"http://");
    const QUrl url(written, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) {
        qCWarning(lcUi) << "link refused:" << address.left(200);
        return false;
    }
    return platform::services().addressOpener().open(url);
}

} // namespace ui
