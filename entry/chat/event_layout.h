#pragma once

namespace engine {
class Button;
class Layout;
class Node;
class ScrollView;
class Text;
} // namespace engine

namespace entry {

// The nodes of the event panel: two halves that slide in from the sides, the list of the
// operator's events on the left and the chosen event's text and link on the right.
struct EventLayout {
    // Anchored positions of the halves, on screen and off it.
    static constexpr double kTop = -40;
    static constexpr double kDetailIn = 209;
    static constexpr double kDetailOut = 1500;
    static constexpr double kListIn = 40;
    static constexpr double kListOut = -500;

    engine::Node* panel = nullptr;         // the whole panel, hidden while closed
    engine::Node* detailHalf = nullptr;    // the right half, from the right
    engine::Node* listHalf = nullptr;      // the left half, from the left
    engine::Node* rowContainer = nullptr;  // the rows, copies of the template
    engine::Node* rowTemplate = nullptr;   // a button; child texts 0 title, 1 summary
    engine::ScrollView* rowScroll = nullptr;
    engine::Text* bodyText = nullptr;      // the chosen event's text
    engine::ScrollView* bodyScroll = nullptr;
    engine::Button* linkButton = nullptr;  // opens the chosen event's page
    engine::Button* closeButton = nullptr;
};

EventLayout buildEventLayout(engine::Layout& area);

} // namespace entry
