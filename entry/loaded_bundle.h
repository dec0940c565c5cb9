#pragma once

namespace entry {

// A content bundle the lobby loaded for a game, held in one of the shell's bundle slots.
class LoadedBundle {
public:
    virtual ~LoadedBundle() = default;
    // Releases the bundle; with `withLoadedObjects` also everything that was loaded from it.
    virtual void unload(bool withLoadedObjects) = 0;
};

} // namespace entry
