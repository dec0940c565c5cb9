#pragma once

#include <array>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace lobby::tablelist {

// The nodes of the scene "TableList". Lists are addressed by index as the controller does; an
// entry not laid out is null.
struct TableListLayout {
    engine::Node* root = nullptr;
    engine::Text* userNameText = nullptr;
    engine::Text* manText = nullptr;
    engine::Text* chipText = nullptr;
    engine::Text* gameNameFull = nullptr;
    engine::Image* avatar_img = nullptr;

    // Bet levels by level index; button numbers are zone * 10 + position (Part of joining).
    std::vector<engine::Text*> betAmtTextList;
    std::vector<engine::Button*> betAmtButtonList;
    engine::Node* TabList = nullptr;    // holds the bet buttons
    engine::Node* transPanel = nullptr; // blocks the bet buttons during a transition
    std::vector<engine::Text*> chat3TextList;

    // Create-table panel: slider 0 the bet level, slider 1 the maximum bet.
    std::array<engine::Slider*, 2> slider{};
    std::array<engine::Text*, 2> sliderTxt{};
    // 0 and 2: the value bubbles of sliders 0 and 1; 1: the panel's sliding content.
    std::array<engine::Node*, 3> sliderRtf{};
    // 0: four players instead of two for a new Tiến lên table.
    std::array<engine::Toggle*, 1> tog{};

    engine::Button* backButton = nullptr;
    engine::Button* chatButton = nullptr;
    engine::Button* settingButton = nullptr;
    engine::Button* rechargeButton = nullptr;
    engine::Button* createPanelButton = nullptr;  // opens the create-table panel
    engine::Button* createButton = nullptr;       // inside the panel: creates the table
    engine::Button* closeCreateButton = nullptr;  // inside the panel: closes it
    std::array<engine::Button*, 2> levelStepButtons{};  // slider 0: minus, plus
    std::array<engine::Button*, 2> maxBetStepButtons{}; // slider 1: minus, plus
};

// Lays the screen out under `screen` (stretched over the canvas) and returns its nodes.
TableListLayout buildTableListLayout(engine::Node& screen);

} // namespace lobby::tablelist
