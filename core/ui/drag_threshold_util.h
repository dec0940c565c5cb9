#pragma once

#include "engine/component.h"
#include "engine/input.h"

#include <optional>

namespace ui {

// Raises the drag threshold on dense screens (by density / 160), never lowering it.
class DragThresholdUtil : public engine::Cloneable<DragThresholdUtil> {
public:
    static int thresholdFor(int threshold, double dpi);

    // The threshold before start, and the raised one after.
    int threshold() const { return m_threshold; }
    void setThreshold(int pixels) { m_threshold = pixels; }
    void setScreenDpi(double dpi) { m_dpi = dpi; }

protected:
    void start() override;

private:
    int m_threshold = int(engine::Input::kDragThreshold);
    std::optional<double> m_dpi;
};

} // namespace ui
