#pragma once

#include "platform/random_source.h"

namespace platform {

// Randomness from the system's securely seeded generator; safe to use from any thread.
class SystemRandom : public RandomSource {
public:
    int integer(int min, int max) override;
    double real(double min, double max) override;
};

} // namespace platform
