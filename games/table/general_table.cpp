/*
 * Writes one fixed debug line when the component starts.
 */
#include "games/table/general_table.h"

#include "games/table/games_log.h"

#include <QDebug>

namespace games {

void GeneralTable::start()
{
    qCDebug(lcGames) << "GENERAL";
}

} // namespace games
