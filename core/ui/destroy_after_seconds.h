#pragma once

#include "engine/component.h"

namespace ui {

// Destroys its own object five seconds after it starts.
class DestroyAfterSeconds : public engine::Cloneable<DestroyAfterSeconds> {
public:
    static constexpr double kSeconds = 5;

protected:
    void start() override;
};

} // namespace ui
