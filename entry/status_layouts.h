#pragma once

namespace engine {
class Layout;
}

namespace entry {

struct ShellLayout;

// What the loading cover says unless the lobby names the game being loaded.
inline constexpr const char* kLoadingCoverText = "Đang tải...";

// The loading cover (shown until it starts), carrying LoadingUIPanel.
void buildLoadingCover(engine::Layout& root, ShellLayout& out);
// The start layer, hidden until start-up: the build's version in a corner.
void buildStartLayer(engine::Layout& root, ShellLayout& out);
// Empty holders of the Mậu binh table's bonus panels.
void buildTableBonusPanels(engine::Layout& root, ShellLayout& out);
// The processing spinner, hidden.
void buildProcessing(engine::Layout& root, ShellLayout& out);
// The disconnect panel, hidden, with DisconnectControl on it.
void buildDisconnectPanel(engine::Layout& root, ShellLayout& out);

} // namespace entry
