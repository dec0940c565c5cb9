#pragma once

// What the two poker tables (one controller, twin boards) read alike, written once for their
// two areas.
#include <QByteArray>

#include <initializer_list>

namespace fuzzworld::xitopoker {

// A board entry's lines: line 1 listing the cards, or line 1 of `count` cards face down.
QByteArray listedLine(std::initializer_list<int> ids);
QByteArray hiddenLine(int count);
// The states of a turn, and the table block with the player's own turn in "checkTurn" (2).
QByteArray states();
QByteArray ownTurn();
// A seat's stake news, a check and a fold of slot 1, the chips divided and the match's end.
QByteArray raise(const char* type);
QByteArray slotNews();
QByteArray divide();
QByteArray gameOver();

} // namespace fuzzworld::xitopoker
