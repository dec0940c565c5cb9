#pragma once

#include <QString>
#include <functional>

namespace entry {

// The credentials the login form is filled with. The user name and the remember choice live
// in the preference store ("user", "rememberPass"); the password lives only in the device's
// protected credential storage, under "pass", never in the preference file.
class RememberedLogin {
public:
    RememberedLogin() = delete;

    static constexpr const char* kUserKey = "user";
    static constexpr const char* kPassKey = "pass";
    static constexpr const char* kRememberKey = "rememberPass";

    struct Values {
        QString user;
        QString password;
        // Only the text "false" means no: a missing choice counts as remembering.
        bool remember = true;
    };

    // After a successful user-name or social login: the name as typed, the choice, and the
    // password when it is to be remembered (else the stored one is removed). `done` gets
    // whether the protected storage did its part.
    static void save(const QString& user, const QString& password, bool remember,
                     std::function<void(bool ok)> done = {});

    // The stored values; the password arrives later, from the protected storage. A password
    // that an earlier build left in plain text in the preference store is used, moved into the
    // protected storage and removed from the preference file.
    static void load(std::function<void(const Values&)> done);
};

} // namespace entry
