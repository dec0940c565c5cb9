#pragma once

#include <QUrl>
#include <cstdint>

namespace net {

// The text message that verifies a player's phone: "sms:" + short number + "?body=" +
// keyword + " " + account number, with the operator's short number and keyword.
QUrl PhoneVerificationLink(std::int64_t userId);

// The confirm button's action of the verification offer: closes the confirm dialog, then
// hands the link for the logged-in player to the platform's address opener.
void OpenPhoneVerification();

} // namespace net
