#pragma once

#include "engine/component.h"

namespace ui {

// The common base of the lobby's window layer managers; it has no behaviour of its own.
class LayerManager : public engine::Component {
};

} // namespace ui
