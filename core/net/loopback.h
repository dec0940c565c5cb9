#pragma once

#include <QString>

namespace net {

// This machine only (127.0.0.0/8, ::1, "localhost"): no network between it and the client, so
// plain ws and http may go there.
bool isLoopbackHost(const QString& host);

} // namespace net
