#pragma once

#include "engine/component.h"

#include <optional>

namespace ui {

// Raises the engine input's drag threshold on dense screens (by density / 160), never
// lowering it: a press that moves less stays a click, a drag starts only past it.
class DragThresholdUtil : public engine::Cloneable<DragThresholdUtil> {
public:
    static int thresholdFor(int threshold, double dpi);

    // The threshold this set at start (0 before).
    int threshold() const { return m_threshold; }
    // The density used at start; the main screen's unless set.
    void setScreenDpi(double dpi) { m_dpi = dpi; }

protected:
    void start() override;

private:
    int m_threshold = 0;
    std::optional<double> m_dpi;
};

} // namespace ui
