#pragma once

#include "engine/component.h"

namespace games {

// A table base that only writes its name to the log before its first frame.
class GeneralTable : public engine::Component {
protected:
    void start() override;
};

} // namespace games
