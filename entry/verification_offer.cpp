/*
 * Joins the offer's lines into one text and shows it through the shell port; without a shell, open
 * does nothing.
 */
#include "entry/verification_offer.h"

#include "core/net/phone_verification.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"

#include <QStringList>

namespace entry::VerificationOffer {

QString text()
{
    return QStringList{
        QStringLiteral("- Xác thực số điện thoại để bảo mật tài khoản và kích hoạt VIP"),
        QStringLiteral("- Tặng ngay 2000 Chip sau khi xác thực thành công"),
        QStringLiteral("- Nhận miễn phí VQMM hàng ngày"),
        QStringLiteral("(*)Phí: 1000 vnđ"),
    }.join(u'\n');
}

void open()
{
    net::ShellPort* shell = net::shellPort();
    if (!shell)
        return;
    shell->showConfirmDialog(text(), [] {
        // Runs only on confirmation. The flag is set first, so whatever OpenPhoneVerification runs
        // already finds it set.
        services::AppState::instance().activationRequested = true;
        net::OpenPhoneVerification();
    });
}

} // namespace entry::VerificationOffer
