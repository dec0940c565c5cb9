#pragma once

#include <QString>

namespace lobby {

// The fan page's address, a setting of the deployment (preference "lobby.fanPageAddress").
// The built-in default reaches nobody.
QString fanPageAddress();

} // namespace lobby
