/*
 * Plays back prepared set-up and sign-in answers before each call returns.
 */
#include "platform/doubles/test_social_login.h"

namespace platform {

void TestSocialLogin::setInitResult(bool ok, const QString& clientToken)
{
    m_initOk = ok;
    m_pendingToken = clientToken;
}

void TestSocialLogin::initialize(std::function<void(bool ok)> done, std::function<void(bool covering)>)
{
    m_initialized = m_initOk;
    // A failed set-up leaves an earlier token in place.
    if (m_initialized)
        m_clientToken = m_pendingToken;
    if (done)
        done(m_initialized);
}

void TestSocialLogin::logIn(const QStringList& readPermissions, std::function<void(const Result&)> done)
{
    // Recorded before done runs, so the callback already finds this request in logInRequests.
    m_requests.append(readPermissions);
    if (done)
        done(m_next);
}

} // namespace platform
