#pragma once

#include "tools/scripted_server/handler.h"

#include <cstdio>

namespace demo {

// An observer that writes one line per received frame (client, code, size) to `out`.
testsupport::FrameObserver frameLogger(std::FILE* out);

} // namespace demo
