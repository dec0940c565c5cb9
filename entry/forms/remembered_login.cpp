/*
 * Splits a remembered login between two stores: user name and choice go to the preferences at
 * once, the password to the credential store, whose answer arrives through a callback. Saving
 * writes the preferences first and then either writes or removes the password. Loading reads the
 * preferences first, then takes the password from an old preference entry if there is one, else
 * from the credential store. Both routes of a load end in the caller's callback with a complete
 * set of values.
 */
#include "entry/forms/remembered_login.h"

#include "engine/preferences.h"
#include "entry/shell_log.h"
#include "platform/services.h"

namespace entry {

namespace {

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

void report(const char* what, bool ok)
{
    if (!ok)
        qCWarning(lcShell).noquote() << QStringLiteral("remembered login: the protected storage could not ") + QLatin1String(what);
}

} // namespace

void RememberedLogin::save(const QString& user, const QString& password, bool remember,
                           std::function<void(bool ok)> done)
{
    using engine::Preferences;
    Preferences::setString(key(kUserKey), user);
    Preferences::setString(key(kRememberKey), remember ? QStringLiteral("true") : QStringLiteral("false"));
    // A password left here would win over the credential store at the next load and overwrite the
    // newer one there.
    Preferences::deleteKey(key(kPassKey));
    Preferences::save();

    auto finished = [done = std::move(done)](bool ok) {
        report("keep the password", ok);
        if (done)
            done(ok);
    };
    platform::CredentialStore& store = platform::services().credentials();
    // An empty password is never stored: with remember true and no password, the choice is saved
    // as "true" but the stored password is removed.
    if (remember && !password.isEmpty())
        store.write(key(kPassKey), password, std::move(finished));
    else
        store.remove(key(kPassKey), std::move(finished));
}

void RememberedLogin::load(std::function<void(const Values&)> done)
{
    using engine::Preferences;
    Values values;
    values.user = Preferences::getString(key(kUserKey));
    values.remember = Preferences::getString(key(kRememberKey)) != QLatin1String("false");

    // The value is copied before the key is deleted, and the callback hands out that copy even
    // when the write reports failure, so the form is still filled this time.
    if (Preferences::hasKey(key(kPassKey))) {
        values.password = Preferences::getString(key(kPassKey));
        Preferences::deleteKey(key(kPassKey));
        Preferences::save();
        platform::services().credentials().write(key(kPassKey), values.password,
                                                 [values, done = std::move(done)](bool ok) {
                                                     report("take over the old password", ok);
                                                     if (done)
                                                         done(values);
                                                 });
        // The callback above now owns done, so the read below must not run as well.
        return;
    }
    // The lambda is mutable because it fills in the password in its own copy of the values. With
    // no stored secret the password is empty, while user and remember are still delivered.
    platform::services().credentials().read(key(kPassKey),
                                            [values, done = std::move(done)](std::optional<QString> secret) mutable {
                                                values.password = secret.value_or(QString());
                                                if (done)
                                                    done(values);
                                            });
}

} // namespace entry
