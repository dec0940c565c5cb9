#pragma once

#include <QString>
#include <cstdint>

namespace services {

// The single store of the logged-in player's data and the current place in the program.
// Main thread only.
class AppState {
public:
    static AppState& instance();
    // Back to the state of a fresh start (after a logout or a restart).
    void resetAppState();

    // The command key of the last request sent with the track flag.
    QString lastTrackedKey;
    std::int64_t myUserId = 0;
    // The own avatar picture (a sprite name) and whether it is a built-in or fallback one.
    QString myAvatarSprite;
    bool myAvatarLoaded = false;
};

} // namespace services
