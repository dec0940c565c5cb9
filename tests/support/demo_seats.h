#pragma once

// A seated player as the demo server's writers take it, for the table tests whose frames those
// writers make.
#include "tools/demo_server/table/table_frames.h"

namespace testsupport {

// User id 100 + slot, avatar "fake<slot + 1>".
inline demo::frames::SeatEntry seatedPlayer(int slot, const char* nick, qint64 balance, bool owner, qint64 manBalance)
{
    demo::frames::SeatEntry e;
    e.slot = slot;
    e.userId = 100 + slot;
    e.nick = nick;
    e.avatar = "fake" + QByteArray::number(slot + 1);
    e.balance = balance;
    e.manBalance = manBalance;
    e.isOwner = owner;
    return e;
}

} // namespace testsupport
