#pragma once

#include <QString>

namespace entry {

// The chat's pictures: the online and offline dots and the twenty emoticons. Until artwork
// files exist they are drawn.
class ChatArt {
public:
    static constexpr int kEmoticonCount = 20;
    // Every emoticon picture's name is this prefix followed by the emoticon's code.
    static const QString kEmoticonPrefix; // "ico_emo_"

    static QString onlineDot();
    static QString offlineDot();
    // Emoticon n of 1..20, whose code is n.
    static QString emoticon(int n);

    // Registers the drawing of these names with the engine's sprites (once is enough).
    static void registerPainters();
};

} // namespace entry
