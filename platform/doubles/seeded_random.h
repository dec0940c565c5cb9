#pragma once

#include "platform/random_source.h"

#include <QRandomGenerator>

namespace platform {

// A repeatable sequence: the same seed gives the same numbers (for tests and replays).
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed = 1);

    void reseed(quint32 seed);

    int integer(int min, int max) override;
    double real(double min, double max) override;

private:
    QRandomGenerator m_generator;
};

} // namespace platform
