#pragma once

#include "engine/component.h"

namespace entry {

// What the shell needs of the Bầu cua window's controller, which lives with the mini games:
// the window's list is scrolled back to the top when the window opens.
class FeastPort : public engine::Component {
public:
    virtual void ControllScrollRect() = 0;
};

} // namespace entry
