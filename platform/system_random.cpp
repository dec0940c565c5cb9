/*
 * Draws whole and real numbers from Qt's process-wide generator through shared range helpers,
 * keeping no state of its own.
 */
#include "platform/system_random.h"

#include "platform/random_range.h"

#include <QRandomGenerator>

namespace platform {

int SystemRandom::integer(int min, int max)
{
    return randomInteger(*QRandomGenerator::global(), min, max);
}

double SystemRandom::real(double min, double max)
{
    return randomReal(*QRandomGenerator::global(), min, max);
}

} // namespace platform
