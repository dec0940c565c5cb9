#pragma once

#include "platform/social_login.h"

#include <QList>

namespace platform {

// For tests: a sign-in whose set-up and answers the test decides, recording what it was asked.
class TestSocialLogin : public SocialLogin {
public:
    bool isInitialized() const override { return m_initialized; }
    void initialize(std::function<void(bool ok)> done, std::function<void(bool covering)> covering) override;
    void activateApp() override { ++m_activations; }
    QString clientToken() const override { return m_clientToken; }
    // Answers at once with the result set by setNextResult.
    void logIn(const QStringList& readPermissions, std::function<void(const Result&)> done) override;

    void setInitResult(bool ok, const QString& clientToken = {});
    void setNextResult(const Result& result) { m_next = result; }
    int activations() const { return m_activations; }
    const QList<QStringList>& logInRequests() const { return m_requests; }

private:
    bool m_initialized = false;
    bool m_initOk = false;
    QString m_clientToken;
    QString m_pendingToken;
    int m_activations = 0;
    Result m_next;
    QList<QStringList> m_requests;
};

} // namespace platform
