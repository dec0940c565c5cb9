#pragma once

#include <QString>

// Fixed texts by which the client names itself to the server.
namespace Utils {

// The product tag sent with login and version requests.
QString ProductVersionTag();
// The application's version text: the device layer's, which is the build's project version
// (the one value every request that names the version sends).
QString AppVersion();
// The platform kind the server expects from this client.
QString PlatformName();

} // namespace Utils
