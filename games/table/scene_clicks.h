#pragma once

// A table scene's buttons call into its controller through a weak handle: a click that comes
// after the controller is gone does nothing.
//
//   table::bindClick(w.leaveButton, weak, [](MyController& c) { c.showNoti(); });
#include "engine/node.h"
#include "engine/object.h"
#include "engine/widgets/button.h"

#include <utility>

namespace games::table {

// Adds `call(controller)` to the button on `node`; a node without a button is left alone.
template <class Controller, class Call>
void bindClick(engine::Node* node, engine::Weak<Controller> controller, Call call)
{
    auto* button = node ? node->getComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    button->addOnClick([controller, call = std::move(call)] {
        if (Controller* c = controller.get())
            call(*c);
    });
}

} // namespace games::table
