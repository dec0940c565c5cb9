#pragma once

#include <QString>

namespace entry {

// The shell's avatar pictures: the one shown while a download runs, the one shown after a
// failed download, and the built-in pictures 0 to 29. Until artwork files exist they are
// drawn: a tinted disc with the picture's number.
class AvatarArt {
public:
    static constexpr int kBuiltInCount = 30;

    static QString loadingSprite();
    static QString fallbackSprite();
    // An index outside 0..29 gives the fallback picture.
    static QString builtInSprite(int index);

    // Registers the drawing of these names with the engine's sprites (once is enough).
    static void registerPainters();
};

} // namespace entry
