#pragma once

class QRandomGenerator;

namespace platform {

// The range rules of RandomSource, applied to a generator.
int randomInteger(QRandomGenerator& generator, int min, int max);
double randomReal(QRandomGenerator& generator, double min, double max);

} // namespace platform
