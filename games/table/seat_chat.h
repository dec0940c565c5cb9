#pragma once

#include "engine/delayed_calls.h"

#include <QString>


namespace engine {
class Component;
}

namespace games::table {

class SeatBoard;

// Table chat over the seats: a quick message in the speaker's bubble for kBubbleSeconds (a
// second one while it shows only changes the text), an emoticon growing in kEmoticonSeconds.
class SeatChat {
public:
    static constexpr double kBubbleSeconds = 3;
    static constexpr double kEmoticonSeconds = 4;
    static constexpr double kEmoticonScale = 1.2;

    SeatChat(engine::Component* owner, const SeatBoard& board) : m_owner(owner), m_board(board) {}

    // The first seated player of that nick; nothing for anyone else. Text drawn as plain text.
    void show(const QString& sender, const QString& text, const QString& picture);

private:
    engine::Component* m_owner;
    const SeatBoard& m_board;
};

} // namespace games::table
