#pragma once

#include <QString>
#include <cstdint>

namespace lobby {

// The lobby header once the profile is known: the name, the avatar and the header group.
class ProfileHeader {
public:
    ProfileHeader() = delete;

    static constexpr int kNameLength = 9;

    // The built-in picture of a player id: "fake" and the id's low 32 bits as an unsigned
    // number, so a high bit never gives a negative name.
    static QString avatarReference(std::int64_t userId);
    // The live lobby shows the app state's name (cut) and the player's avatar.
    static void show();
};

} // namespace lobby
