#pragma once

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace entry {

class DialogAnim;

// The shell's shared overlay: every node the controller drives. All of it sits under the
// shell's own node, hidden until asked for. Later siblings draw on top: the loading cover,
// the start layer, the table bonus panels, the mini-game windows, the other areas' panels,
// then the dialogs (the version check, confirm, question, then the error pop-ups), the
// spinner and the disconnect panel above everything. Every dialog, the spinner and the
// disconnect panel are modal: while one is up, nothing beneath it takes input.
// Texts that can come from the server are plain text, never markup.
struct ShellLayout {
    engine::Node* loadingCover = nullptr; // carries LoadingUIPanel
    engine::Text* loadingText = nullptr;
    engine::Node* startLayer = nullptr;   // made visible at start-up
    // The beautiful-hand bonus panel and its rules, filled by the Mậu binh table.
    engine::Node* vuaBaiDepPanel = nullptr;
    engine::Node* vuabaidepRulePanel = nullptr;
    engine::Node* miniGames = nullptr; // layer of the mini-game windows
    engine::Node* areas = nullptr;     // layer of the other areas' panels

    // Error pop-up laid out for landscape, and the portrait one.
    engine::Node* errorPanel = nullptr;
    engine::Text* errorText = nullptr;
    engine::Button* errorOk = nullptr;
    engine::Node* errorPanel2 = nullptr;
    engine::Text* errorText2 = nullptr;
    engine::Button* errorOk2 = nullptr;

    // Version-check dialog in the same two layouts: its update and close buttons.
    engine::Node* checkVerPanel = nullptr;
    engine::Text* checkVerText = nullptr;
    engine::Button* checkVerUpdate = nullptr;
    engine::Button* checkVerClose = nullptr;
    engine::Node* checkVerPanel2 = nullptr;
    engine::Text* checkVerText2 = nullptr;
    engine::Button* checkVerUpdate2 = nullptr;
    engine::Button* checkVerClose2 = nullptr;

    // Confirm dialog: the dimming backdrop, the dialog, its text and two buttons.
    engine::Node* blackPanel = nullptr;
    engine::Node* confirmDialog = nullptr;
    DialogAnim* confirmDialogAnim = nullptr;
    engine::Text* confirmText = nullptr;
    engine::Button* btnDoConfirm = nullptr;
    engine::Button* confirmClose = nullptr;

    // Question dialog: the dialog is the action button's grandparent.
    engine::Node* questionDialog = nullptr;
    engine::Text* questionText = nullptr;
    engine::Button* questionButton = nullptr;
    engine::Button* questionClose = nullptr;

    engine::Node* processing = nullptr; // the spinner panel
    engine::Node* spinner = nullptr;    // its turning ring
    engine::Text* textProcessingValue = nullptr;

    engine::Node* disconnectPanel = nullptr;
    engine::Node* disconnectContent = nullptr;
    engine::Text* disconnectText = nullptr;
    engine::Button* disconnectButton = nullptr;
};

// Builds the overlay under `shell`; behaviour is bound by the controller.
ShellLayout buildShellLayout(engine::Node* shell);

// Where the shell's VIP button sits in the top bar of every screen, from the screen's top-left
// corner (y down). Screens keep their own top-bar parts clear of this place.
namespace shellplace {
inline constexpr double kVipLeft = 420;
inline constexpr double kVipTop = 28;
inline constexpr double kVipWidth = 160;
inline constexpr double kVipHeight = 64;
inline constexpr double kVipRight = kVipLeft + kVipWidth;
} // namespace shellplace

} // namespace entry
