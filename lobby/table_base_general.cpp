/*
 * Logs one fixed word when the table starts, nothing more.
 */
#include "lobby/table_base_general.h"

#include <QDebug>

namespace lobby {

void GeneralTable::start()
{
    qDebug() << "GENERAL";
}

} // namespace lobby
