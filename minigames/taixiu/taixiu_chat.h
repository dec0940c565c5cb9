#pragma once

#include "engine/object.h"

#include <QString>

namespace engine {
class InputField;
class Node;
class ScrollView;
} // namespace engine

namespace minigames {
class WindowScope;
}

namespace minigames::taixiu {

// The window's chat list: a line the player sends shows under the player's name in green, in
// this window only (nothing goes to the server); quick phrases are sent the same way.
class TaiXiuChat {
public:
    static constexpr double kScrollDelay = 0.25;

    struct Parts {
        engine::ScrollView* list = nullptr;
        engine::Node* lineTemplate = nullptr; // a hidden text row under the list's content
        engine::InputField* input = nullptr;
        engine::Node* quickPanel = nullptr;
    };

    TaiXiuChat(WindowScope& scope, int scrollSlot, const Parts& parts);

    void SendChat();
    void SendQuickChat(const QString& text);
    void OpenQuickChat(bool on);
    int lineCount() const;

    // The line as it is drawn: the name in green, then the text, both taken literally.
    static QString lineMarkup(const QString& name, const QString& text);

private:
    WindowScope& m_scope;
    int m_scrollSlot;
    Parts m_parts;
};

} // namespace minigames::taixiu
