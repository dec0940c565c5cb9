#pragma once

// Running an engine in tests: frames on the stepped clock with Qt's events in between, so
// sockets and timers make progress while the frames pass.
#include <functional>

namespace engine {
class Engine;
}

namespace testsupport {

// Steps frames of `frame` seconds until `seconds` have passed.
void stepFor(engine::Engine& engine, double seconds, double frame = 1.0 / 60);
// Steps 60 Hz frames until `done` holds or `timeoutMs` of real time are up; false on time-out.
bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs);
// The same with frames of no time: for waiting on the network while the stepped clock must stay
// where the test put it (a busy machine would otherwise run many frames before a reply comes).
bool waitUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs);

} // namespace testsupport
