#pragma once

namespace engine {
class Layout;
}

namespace entry {

struct ShellLayout;

// The shared dialogs, each hidden and modal, added under `parent`; the caller picks the order
// of drawing.
void buildErrorPopups(engine::Layout& parent, ShellLayout& out);
void buildVersionDialogs(engine::Layout& parent, ShellLayout& out);
void buildConfirmDialog(engine::Layout& parent, ShellLayout& out);
void buildQuestionDialog(engine::Layout& parent, ShellLayout& out);

} // namespace entry
