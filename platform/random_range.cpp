#include "platform/random_range.h"

#include <QRandomGenerator>

#include <cmath>

namespace platform {

int randomInteger(QRandomGenerator& generator, int min, int max)
{
    if (max <= min)
        return min;
    // In 64 bits, so a range as wide as the whole int type cannot overflow.
    return static_cast<int>(generator.bounded(qint64(min), qint64(max)));
}

double randomReal(QRandomGenerator& generator, double min, double max)
{
    if (!std::isfinite(min) || !std::isfinite(max) || max <= min)
        return min;
    const double unit = generator.generateDouble(); // [0, 1)
    const double span = max - min;
    // A span wider than the largest double would overflow; blend the bounds instead.
    double value = std::isfinite(span) ? min + unit * span : min * (1.0 - unit) + max * unit;
    // Rounding can land on max itself.
    if (value >= max)
        value = std::nextafter(max, min);
    if (value < min)
        value = min;
    return value;
}

} // namespace platform
