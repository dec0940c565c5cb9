/*
 * Builds an sms link from the operator's settings and the player's account number, and hands it to
 * the platform. The settings are read at each call, so a changed one shows in the next link.
 */
#include "core/net/phone_verification.h"

#include "core/net/net_log.h"
#include "core/net/operator_settings.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"
#include "platform/services.h"

#include <QUrlQuery>

namespace net {

QUrl PhoneVerificationLink(std::int64_t userId)
{
    // Built by parts so that a setting holding "?", "&" or "#" cannot change the link's shape.
    QUrl link;
    link.setScheme(QStringLiteral("sms"));
    // With the default settings and userId 42, the encoded link is sms:0000?body=VERIFY%2042.
    link.setPath(OperatorSettings::verifyShortNumber());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("body"),
                       OperatorSettings::verifyKeyword() + u' ' + QString::number(qlonglong(userId)));
    link.setQuery(query);
    return link;
}

void OpenPhoneVerification()
{
    // Without a shell there is no dialog to close; the link is still opened.
    if (ShellPort* shell = shellPort())
        shell->closeConfirmDialog();
    const QUrl link = PhoneVerificationLink(services::AppState::instance().myUserId);
    if (!platform::services().addressOpener().open(link))
        qCWarning(lcNet) << "cannot open the phone verification page on" << link.host();
}

} // namespace net
