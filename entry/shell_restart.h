#pragma once

namespace entry {

// Steps of the shell's restart after a lost connection.

// Closes the current connection and forgets it, with its handler tables.
void dropConnection();

} // namespace entry
