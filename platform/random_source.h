#pragma once

namespace platform {

// Random numbers for gameplay effects and choices. A bad range never fails: it gives min.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A whole number in [min, max); min when max <= min.
    virtual int integer(int min, int max) = 0;

    // A real number in [min, max); min when max <= min or a bound is not finite.
    virtual double real(double min, double max) = 0;
};

} // namespace platform
