#pragma once

#include <QString>

namespace ui {

// Opens a link a player tapped in a text from the server or another player: only web pages
// ("http", "https", or an address starting with "www.") with a host are handed to the
// platform's address opener; anything else is logged and refused.
bool openLinkAddress(const QString& address);

} // namespace ui
