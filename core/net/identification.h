#pragma once

#include <QString>

// Fixed texts by which the client names itself to the server.
namespace net::Utils {

// The product tag sent with login and version requests.
QString ProductVersionTag();
// The application's version text, as set on the application object at start-up.
QString AppVersion();
// The platform kind the server expects from this client.
QString PlatformName();

} // namespace net::Utils
