#pragma once

namespace engine {
class Layout;
class Node;
class Text;
} // namespace engine

namespace entry {

// The jackpot banner that slides down over every screen. It comes to rest under the screens'
// top bars, so that the player's name and balance, the leave button and the table's own
// buttons stay in sight while it shows.
struct NoticeLayout {
    // Anchored positions of the banner: in view, and above the top edge.
    static constexpr double kShownY = -124;
    static constexpr double kHiddenY = 300;

    engine::Node* banner = nullptr;   // hidden while no notice shows
    engine::Node* textRect = nullptr; // the rectangle of the text inside the banner
    engine::Text* text = nullptr;     // our markup around escaped names
};

NoticeLayout buildNoticeLayout(engine::Layout& area);

} // namespace entry
