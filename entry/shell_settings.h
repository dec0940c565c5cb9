#pragma once

#include <QString>

namespace entry {

// Values of the shell the operator decides, kept in the preference store.
class ShellSettings {
public:
    ShellSettings() = delete;

    static constexpr const char* kPushApplicationIdKey = "push.applicationId";
    static constexpr const char* kDefaultPushApplicationId = "5a1d7e03-b6c9-4e2f-9d70-3c18ab2e6f45";

    // The application's identifier at the push service.
    static QString pushApplicationId();
    static void setPushApplicationId(const QString& id);
};

} // namespace entry
