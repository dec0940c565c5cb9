/*
 * Writes out, field by field, the replies that the board game areas share, and holds the steps
 * that make a live table ask for them. The order and width of the fields are the whole format, so
 * a field added or dropped shifts everything after it. The samples agree with the state that
 * prepare sets: the same user id, place and match length.
 */
#include "fuzz/world/board_table_samples.h"

#include "core/services/app_state.h"
#include "engine/widgets/button.h"
#include "games/boards/common/chess_table.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld::board_tables {

namespace {

using namespace testsupport::wire;

QByteArray player(int seat, qint64 userId, const char* name, bool owner)
{
    return byte(seat) + int64(userId) + ascii(name) + int16(3) + ascii("") + byte(0) + int64(50000) + int64(0)
           + int64(0) + byte(4) + byte(owner ? 1 : 0);
}

} // namespace

QByteArray tableData(const QByteArray& boardBlock)
{
    QByteArray f = byte(0) + byte(0);
    // The 2 counts the players that follow. Seat 0 carries kOwnId, which prepare also stores as
    // myUserId, so the client finds itself there and "an" in seat 1.
    f += byte(0) + byte(1) + byte(2) + player(0, kOwnId, "fuzzer", true) + player(1, 77, "an", false);
    f += byte(0) + int16(60) + int16(580) + byte(0);
    f += byte(2) + byte(0) + int32(1) + byte(1) + int32(0);
    return f + boardBlock;
}

QByteArray rulesData(const char* placePath)
{
    // The 2 counts the pairs, each an ASCII name and a text value. The match duration of 10 equals
    // the chessGameMinutes set in prepare.
    return ascii(placePath) + byte(0) + byte(2) + ascii("matchDuration") + str(QStringLiteral("10"))
           + ascii("turnDuration") + str(QStringLiteral("60")) + byte(0) + byte(1);
}

QByteArray profile(const char* gameKey)
{
    QByteArray f = ascii("an") + str(QString()) + ascii("") + byte(0) + ascii("Ha Noi") + str(QStringLiteral("Chơi vui"));
    f += int64(1) + int64(2) + ascii("") + ascii("") + ascii("") + ascii("x");
    f += byte(0) + ascii("") + str(QString()) + ascii("") + str(QString()) + int64(0) + byte(0) + byte(0);
    // Two game rows follow, the asked game's and "tlmn", with the same fields in the same order. A
    // change to one row's layout has to be made in both.
    f += byte(2) + ascii(gameKey) + str(QString()) + str(QString()) + int32(3) + int32(1) + int32(2) + int16(2) + int64(5)
         + int64(1) + int64(0);
    f += ascii("tlmn") + str(QString()) + str(QString()) + int32(3) + int32(1) + int32(2) + int16(40) + int64(5) + int64(1)
         + int64(3);
    f += byte(1) + byte(1) + ascii("cup") + str(QStringLiteral("Kỳ thủ")) + str(QString()) + int64(3) + int64(0) + ascii(gameKey);
    return f;
}

void prepare(const char* placePath)
{
    services::AppState& state = services::AppState::instance();
    state.chessMode = QStringLiteral("play");
    state.chessPlacePath = QString::fromLatin1(placePath);
    state.requestedClientMode = 1;
    state.myUserId = kOwnId;
    state.chessGameMinutes = 10;
}

void askTableData(ReaderWorld&)
{
    // Without a live table nothing is asked.
    if (games::boards::ChessTable* table = games::boards::ChessTable::instance())
        table->chessGetTableData();
}

void tapOtherAvatar(ReaderWorld&)
{
    // Index 1 is the seat where tableData puts "an", the player whose profile is sent back.
    if (games::boards::ChessTable* table = games::boards::ChessTable::instance())
        table->layout().seats[1].avatarTap->invoke();
}

} // namespace fuzzworld::board_tables
