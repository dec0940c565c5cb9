#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace lobby::frames {

// The requests of the road from a connected socket to a logged-in player, field by field.
// Each throws protocol::ProtocolError for a value the wire cannot carry (a user name outside ASCII).

// "LOGIN_EX" (kind "log") or "LOGIN_NEW" (kind "fb").
QByteArray login(const QString& kind, const QString& user, const QString& password, const QString& socialToken,
                 const QString& countryCode);
QByteArray loginNow(const QString& countryCode);
QByteArray loginNowCaptcha();
QByteArray registerAccount(const QString& user, const QString& password);
QByteArray ipLookupUrl();
QByteArray lostPasswordUrl();
QByteArray appMaintain();
QByteArray appNewVersion();
QByteArray playerProfile(std::int64_t userId);

} // namespace lobby::frames
