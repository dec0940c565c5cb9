#pragma once

#include "platform/social_login.h"

namespace platform {

// The desktop build has no social-network sign-in: it says so once, as information, when first
// asked; a set-up fails quietly and every sign-in ends as unavailable, with a text the player
// can act on.
class DesktopSocialLogin : public SocialLogin {
public:
    static const QString kUnavailableText;

    bool available() const override;
    bool isInitialized() const override { return false; }
    void initialize(std::function<void(bool ok)> done, std::function<void(bool covering)> covering) override;
    void activateApp() override {}
    QString clientToken() const override { return {}; }
    void logIn(const QStringList& readPermissions, std::function<void(const Result&)> done) override;

private:
    mutable bool m_told = false;
};

} // namespace platform
