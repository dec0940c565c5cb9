#pragma once

#include <QString>
#include <array>

namespace engine {
class Button;
class Image;
class Node;
} // namespace engine

namespace lobby {

// The nodes of the lobby's two-page slide: the events page and the top-pots page with its
// four tabs (by level position: 100, 500, 1000, 10000) and its rows.
struct SlideParts {
    engine::Node* eventsPage = nullptr;
    engine::Node* topPotsPage = nullptr;
    engine::Image* eventsHeader = nullptr;
    engine::Image* topPotsHeader = nullptr;
    // Events chosen, events not chosen, top pots chosen, top pots not chosen.
    std::array<QString, 4> headerSprites;
    // By level position; each tab's first child is its highlight, its second its marker.
    std::array<engine::Node*, 4> tabs{};
    // The rows' parent; its first child is the hidden row template ("Title", "Value" texts,
    // "Picture" image, a button on the row).
    engine::Node* rows = nullptr;
    engine::Node* rowTemplate = nullptr;
    // The slide buttons of the events page: "events", "fanpage", "authen".
    engine::Button* eventsButton = nullptr;
    engine::Button* fanPageButton = nullptr;
    engine::Button* authenButton = nullptr;
};

// Builds the slide to fill `area`, an upright area of 220 x 560 (the lobby's event area).
SlideParts buildSlideLayout(engine::Node& area);

} // namespace lobby
