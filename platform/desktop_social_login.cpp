/*
 * Refuses sign-in on the desktop through the ordinary callbacks, which run before the call
 * returns.
 */
#include "platform/desktop_social_login.h"

#include "platform/platform_log.h"

#include <QDebug>

namespace platform {

const QString DesktopSocialLogin::kUnavailableText = QStringLiteral(
    "Bản dành cho máy tính chưa hỗ trợ đăng nhập bằng mạng xã hội.\n"
    "Bạn hãy đăng nhập bằng tài khoản hoặc chọn \"Chơi ngay\".");

bool DesktopSocialLogin::available() const
{
    // The flag belongs to this object and is mutable because the query is const; repeated calls
    // therefore log nothing more.
    if (!m_told)
        qCInfo(lcPlatform) << "social login: not available on the desktop";
    m_told = true;
    return false;
}

void DesktopSocialLogin::initialize(std::function<void(bool ok)> done, std::function<void(bool covering)>)
{
    if (done)
        done(false);
}

void DesktopSocialLogin::logIn(const QStringList&, std::function<void(const Result&)> done)
{
    if (done)
        done(Result{Outcome::Unavailable, QString(), kUnavailableText});
}

} // namespace platform
