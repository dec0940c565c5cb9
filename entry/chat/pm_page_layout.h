#pragma once

namespace engine {
class Layout;
}

namespace entry {

struct ChatBoxLayout;
struct ChatFields;

// The private tab's page: the conversation rows on the left, the selected partner's
// messages on the right.
void buildPmPage(engine::Layout& bar, ChatFields& fields);
// The separate private-message panel with its title (loadingGojList slot 11, ldTextList 8).
void buildPmPanel(engine::Layout& area, ChatBoxLayout& out);

} // namespace entry
