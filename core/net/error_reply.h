#pragma once

#include <QString>

namespace net {

// What the player sees when a reply carries a non-zero status: decided from the error text
// (after the socket turned the server codes into Vietnamese). Main thread only.
void HandleErrorReply(const QString& commandKey, const QString& errorText);

} // namespace net
