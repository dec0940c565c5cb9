#include "games/table/general_table.h"

#include <QDebug>

namespace games {

void GeneralTable::start()
{
    qDebug() << "GENERAL";
}

} // namespace games
