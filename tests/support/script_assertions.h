#pragma once

#include <gtest/gtest.h>

namespace testsupport {

class ScriptedServer;

// Success when the server recorded no failure and every expectation was met; otherwise
// lists what went wrong. Use as EXPECT_TRUE(scriptSatisfied(server)).
::testing::AssertionResult scriptSatisfied(const ScriptedServer& server);

} // namespace testsupport
