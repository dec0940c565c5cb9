#pragma once

// What every table area of the reader world shares: the wire pieces its samples are made of, the
// frame's own requests and pushes, and the app state a table opens with.
#include "fuzz/world/reader_areas.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <span>

namespace fuzzworld::tables {

// A card list as the tables read it: a 16-bit count, then one byte per id.
QByteArray cardList(std::initializer_list<int> ids);
// One seated player of the full state's table block.
QByteArray seat(int slot, const char* nick, bool owner);
// A state of the state list: its id, name, mode and buttons (each labelled with its name).
QByteArray state(int id, const char* name, int mode, std::initializer_list<const char*> actions = {});
// The state list's section of the full state.
QByteArray stateList(std::initializer_list<QByteArray> states);
// The table block after the state list: the player at slot 0 and "an", the owner, at slot 1 in
// a running match, whose turn it is and the state entered; then the slot values (none).
QByteArray seatedMatch(int turnSlot, int stateId);

// The frame's own requests (the bet list, a seat's profile) and pushes (turns, seats, owner,
// kicks), the same at every table.
std::span<const Requester> sharedRequesters();
std::span<const Push> sharedPushes();

// The app state the table list leaves before it loads a table of `gameKey`.
void enterTable(const QString& gameKey);

} // namespace fuzzworld::tables
