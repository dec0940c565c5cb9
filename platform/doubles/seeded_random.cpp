/*
 * Draws from its own generator through the shared range rules, so equal seeds need equal calls to
 * repeat.
 */
#include "platform/doubles/seeded_random.h"

#include "platform/random_range.h"

namespace platform {

SeededRandom::SeededRandom(quint32 seed)
    : m_generator(seed)
{
}

void SeededRandom::reseed(quint32 seed)
{
    // Restarts the sequence; earlier draws have no effect on it.
    m_generator.seed(seed);
}

int SeededRandom::integer(int min, int max)
{
    return randomInteger(m_generator, min, max);
}

double SeededRandom::real(double min, double max)
{
    return randomReal(m_generator, min, max);
}

} // namespace platform
