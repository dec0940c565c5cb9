#pragma once

#include "engine/component.h"

namespace ui {

// At start, keeps the screen awake and hands over to the scene "Loading".
class AssetBundleScene : public engine::Cloneable<AssetBundleScene> {
protected:
    void start() override;
};

} // namespace ui
