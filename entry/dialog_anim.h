#pragma once

#include "engine/component.h"

#include <QString>

namespace entry {

// The confirm dialog's two animations on its own node: "DialogAnim" opens it (shown, grown
// from 60 % and faded in, with a slight overshoot); "DialogAnimRollBack" shrinks and fades it
// out, then hides it. Each lasts kSeconds and replaces the one running.
class DialogAnim : public engine::Component {
public:
    static constexpr double kSeconds = 0.25;
    static constexpr double kClosedScale = 0.6;

    // False (and logged) for a name that is neither animation.
    bool play(const QString& name);
    bool isPlaying() const;
};

} // namespace entry
