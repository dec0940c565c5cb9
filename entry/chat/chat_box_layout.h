#pragma once

#include <QString>
#include <array>

namespace engine {
class Button;
class Layout;
class Node;
class Text;
} // namespace engine

namespace entry {

struct ChatFields;

// The chat box's nodes beyond its registered fields: the buttons the controller binds and
// the separate private-message panel.
struct ChatBoxLayout {
    engine::Node* root = nullptr; // the chat area; always active, the panels in it are not
    engine::Button* closeButton = nullptr;
    std::array<engine::Button*, 3> sendButtons{}; // in each tab's bar
    engine::Button* emoticonButton = nullptr;     // the table tab's, chatEmoPanel 21
    engine::Node* pmPanel = nullptr;              // loadingGojList slot 11
    engine::Text* pmPanelTitle = nullptr;         // ldTextList 8
    engine::Button* pmPanelOpenChat = nullptr;
    engine::Button* pmPanelClose = nullptr;
};

// Where the parts of the box sit, in the box's own units (centre origin, y up).
namespace ChatGeometry {
constexpr double kBoxWidth = 1000;
constexpr double kBoxHeight = 880;
constexpr double kListWidth = 940;
constexpr double kListHeight = 620;
constexpr double kListY = 30;
constexpr double kInputRowY = -355;
constexpr double kEmoticonButtonX = 190;
constexpr double kSendX = 360;
} // namespace ChatGeometry

// Builds the chat area under `overlay` and fills `fields`.
ChatBoxLayout buildChatBoxLayout(engine::Node* overlay, ChatFields& fields);

// The pieces shared by the parts of the box.
namespace ChatPieces {
// A vertical scroll list: the viewport `name` with a "Content" child stacking its rows.
engine::Layout addList(engine::Layout& parent, const QString& name, double x, double y, double w, double h);
// A hidden one-text row template under a list's content, drawn literally.
engine::Node* addLineTemplate(engine::Layout& content, const QString& name, int fontSize);
} // namespace ChatPieces

} // namespace entry
