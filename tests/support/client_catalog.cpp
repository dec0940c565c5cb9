// The catalog of games filled at start-up the way the client fills it, so that the shell, the
// lobby and the table list read the same rows in their tests as in the client.
#include "app/scenes.h"

namespace {

[[maybe_unused]] const bool kGamesRegistered = [] {
    app::registerGames();
    return true;
}();

} // namespace
