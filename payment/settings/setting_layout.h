#pragma once

namespace engine {
class Button;
class Node;
class Toggle;
} // namespace engine

namespace payment {

// The settings panel's nodes: a full-screen panel whose body slides in, three switches (sound,
// background music, invitations), the effects switch and the action buttons.
struct SettingLayout {
    engine::Node* panel = nullptr;
    engine::Node* body = nullptr;
    engine::Toggle* sound = nullptr;
    engine::Toggle* backgroundMusic = nullptr;
    engine::Toggle* invite = nullptr;
    engine::Toggle* effects = nullptr;
    engine::Button* feedback = nullptr;
    engine::Button* logout = nullptr;
    engine::Button* close = nullptr;
};

// Builds the panel, hidden, under `parent`.
SettingLayout buildSettingLayout(engine::Node& parent);

} // namespace payment
