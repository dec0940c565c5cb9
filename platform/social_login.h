#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The device's social-network sign-in. It may need a set-up first; once set up it can hand
// out a client token at once, or show its own sign-in dialog and report how that ended.
// Main thread only.
class SocialLogin {
public:
    enum class Outcome {
        LoggedIn,   // the player signed in; the result carries the access token
        Cancelled,  // the player closed the dialog
        Unavailable // this device cannot sign in at all; the result says why, for the player
    };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        QString accessToken;
        QString message;
    };

    virtual ~SocialLogin() = default;

    // False where the device has no social network to sign in with at all (the desktop): there
    // is nothing to set up, and every sign-in ends as unavailable.
    virtual bool available() const { return true; }
    virtual bool isInitialized() const = 0;
    // `done` hears whether the set-up worked; `covering` hears when the sign-in covers the
    // program (true) and when it shows it again (false).
    virtual void initialize(std::function<void(bool ok)> done, std::function<void(bool covering)> covering) = 0;
    // Tells the network that the program came to the front.
    virtual void activateApp() = 0;
    // A token for signing in without the dialog; empty when there is none.
    virtual QString clientToken() const = 0;
    virtual void logIn(const QStringList& readPermissions, std::function<void(const Result&)> done) = 0;
};

} // namespace platform
