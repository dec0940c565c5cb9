#pragma once

namespace engine {
class Node;
}

namespace entry {

class LoadingControl;

// The account area of the shell's overlay: builds the forms, the recovery and activation
// panels and the web frames, registers them in the shell's slots and attaches their
// controllers (AccountForms, AccountWebViews).
void buildAccountForms(engine::Node& overlay, LoadingControl& shell);

} // namespace entry
