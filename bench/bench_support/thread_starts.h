#pragma once

// Counts the tasks Qt's painting hands to its thread pools (a fill or an image split into bands
// over worker threads): a program linked with this file takes the pool's start calls that
// Qt's GUI library makes, counts them and passes them on.
#include <cstdint>

namespace bench {

// Tasks started on any thread pool by Qt's GUI library so far.
std::uint64_t threadPoolStarts();

} // namespace bench
