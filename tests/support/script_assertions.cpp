/*
 * Turns a scripted server's failures and unmet expectations into one gtest result, whose message
 * lists each failure on its own line.
 */
#include "tests/support/script_assertions.h"

#include "tools/scripted_server/scripted_server.h"

namespace testsupport {

::testing::AssertionResult scriptSatisfied(const ScriptedServer& server)
{
    const QStringList failures = server.failures();
    const int pending = server.pendingExpectations();
    if (failures.isEmpty() && pending == 0)
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    for (const QString& failure : failures)
        result << "\n  " << failure.toStdString();
    // Pending expectations are given as a count only, after the failures.
    if (pending > 0)
        result << "\n  " << pending << " expectation(s) not met";
    return result;
}

} // namespace testsupport
