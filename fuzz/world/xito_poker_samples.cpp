/*
 * Builds byte blocks for sample server messages with stateless functions, so a caller can join
 * them with + in the order the reader expects.
 */
#include "fuzz/world/xito_poker_samples.h"

#include "fuzz/world/table_samples.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld::xitopoker {

using namespace testsupport::wire;

// The count byte of -1 announces a card list; hiddenLine puts a plain count there and sends no
// list.
QByteArray listedLine(std::initializer_list<int> ids)
{
    return byte(1) + byte(1) + byte(-1) + tables::cardList(ids);
}

QByteArray hiddenLine(int count)
{
    return byte(1) + byte(1) + byte(count);
}

QByteArray states()
{
    return tables::stateList({tables::state(2, "checkTurn", 2, {"check", "raise", "fold"}),
                              tables::state(3, "callTurn", 2, {"call", "raise", "fold"}), tables::state(4, "lastTurn", 2)});
}

QByteArray ownTurn()
{
    return tables::seatedMatch(0, 2);
}

QByteArray raise(const char* type)
{
    return byte(1) + ascii(type) + int32(400) + int32(100);
}

QByteArray slotNews()
{
    return byte(1);
}

QByteArray divide()
{
    return byte(2) + byte(0) + int32(400) + int32(800) + byte(1) + int32(400) + int32(0) + int32(800);
}

QByteArray gameOver()
{
    // The two results cancel out, 400 for slot 0 and -400 for slot 1, written as int64 where
    // divide() uses int32.
    return byte(2) + byte(0) + byte(11) + int64(400) + byte(1) + byte(0) + int64(-400);
}

} // namespace fuzzworld::xitopoker
