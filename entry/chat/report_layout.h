#pragma once

#include <array>

namespace engine {
class Button;
class InputField;
class Layout;
class Node;
class Text;
} // namespace engine

namespace entry {

// The nodes of the small form that reports a player, messages a player or sends feedback.
struct ReportLayout {
    enum TextSlot { Recipient = 0, RecipientCaption = 1 };
    enum Button { Close = 0, Send = 1 };

    engine::Node* reportPanel = nullptr;
    std::array<engine::Text*, 2> reportPanel_textList{};
    std::array<engine::Button*, 2> report_btnList{};
    engine::InputField* reportPanelIpf = nullptr;
};

// The form, hidden, under `area`.
ReportLayout buildReportLayout(engine::Layout& area);

} // namespace entry
