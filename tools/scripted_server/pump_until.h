#pragma once

#include <functional>

namespace testsupport {

// Processes the calling thread's Qt events until `done` holds or the time is up, so objects
// living on that thread (a client socket, say) make progress meanwhile. True when `done` held.
bool pumpUntil(const std::function<bool()>& done, int timeoutMs);

} // namespace testsupport
