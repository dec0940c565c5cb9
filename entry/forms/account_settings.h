#pragma once

#include <QString>
#include <QStringList>

namespace entry {

// What the operator decides for the account pages and the password recovery, kept in the
// preference store under the keys below. The built-in values are placeholders that reach
// nobody (a reserved ".invalid" host, the short number "0000"): a deployment writes its own.
class AccountSettings {
public:
    AccountSettings() = delete;

    static constexpr const char* kWebHostsKey = "entry.webHosts";
    static constexpr const char* kRecoveryShortNumberKey = "entry.recoveryShortNumber";
    static constexpr const char* kRecoveryKeywordKey = "entry.recoveryKeyword";

    static constexpr const char* kDefaultWebHosts = "account.portal.invalid";
    static constexpr const char* kDefaultRecoveryShortNumber = "0000";
    static constexpr const char* kDefaultRecoveryKeyword = "MATKHAU";

    // The hosts whose https pages the web view shows, and its pages may fetch from, besides
    // those the server hands out pages on (stored separated by commas).
    static QStringList webHosts();
    static void setWebHosts(const QStringList& hosts);

    // The text message that asks for a new password.
    static QString recoveryShortNumber();
    static void setRecoveryShortNumber(const QString& number);
    static QString recoveryKeyword();
    static void setRecoveryKeyword(const QString& keyword);
};

} // namespace entry
