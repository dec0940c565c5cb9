#pragma once

// What a window costs when it does nothing of its own, measured in the same run as the
// screens it is set beside: a shown Qt window of the client's size at rest, the same with a
// timer at the frame loop's cadence, and an empty Qt widget repainted whole every 16 ms.
namespace bench {

struct Floors {
    double idlePct = 0;    // share of one core, the median of the windows
    double timerPct = 0;
    double repaintPct = 0;
};

// `windows` windows of `seconds` each, for every floor.
Floors measureFloors(int windows, double seconds);

// The share of one core the whole process used over `seconds` of wall time.
double cpuPercentOver(double seconds);

} // namespace bench
