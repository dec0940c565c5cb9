#pragma once

// What every table area of the reader world shares: the wire pieces its samples are made of, the
// app state a table opens with, and the way out to the table list.
#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace fuzzworld::tables {

// A card list as the tables read it: a 16-bit count, then one byte per id.
QByteArray cardList(std::initializer_list<int> ids);
// One seated player of the full state's table block.
QByteArray seat(int slot, const char* nick, bool owner);
// A player taking slot 2, as "SLOT_IN_TABLE_CHANGED" says it.
QByteArray seatChange();
// The app state the table list leaves before it loads a table of `gameKey`.
void enterTable(const char* gameKey);
bool leavesForTableList(const QString& scene);

} // namespace fuzzworld::tables
