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

// Each seat's avatar button opens the info of the player there (`showPlayerInfo(seat)`), seats
// numbered in the order of `taps`; a missing button is passed over.
template <class Controller, class Taps>
void bindSeatTaps(const Taps& taps, engine::Weak<Controller> controller)
{
    int seat = 0;
    for (engine::Button* tap : taps) {
        if (tap)
            bindClick(tap->node(), controller, [seat](Controller& c) { c.showPlayerInfo(seat); });
        ++seat;
    }
}

} // namespace games::table
