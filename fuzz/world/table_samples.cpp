/*
 * Builds the byte strings that the table areas use as sample server frames, and sets the app state
 * a table opens with. Each builder joins wire fields in one fixed order, and the pieces nest:
 * states go into a state list, seats into the table block, and a game's area adds its own board
 * after them. The shared requests and pushes are static arrays handed out as spans, and they talk
 * about the same two players that the table block seats.
 */
#include "fuzz/world/table_samples.h"

#include "core/services/app_state.h"
#include "games/table/table_controller.h"
#include "tests/support/wire_fields.h"

namespace fuzzworld::tables {

using namespace testsupport::wire;

// The count comes from the list itself, so the two cannot disagree: {0, 5} gives a count of 2,
// then the bytes 0 and 5. An empty list is just the zero count.
QByteArray cardList(std::initializer_list<int> ids)
{
    QByteArray out = int16(int(ids.size()));
    for (int id : ids)
        out += byte(id);
    return out;
}

// The number 100 + slot keeps players distinct: slot 1 gives 101, and the push that fills slot 2
// below carries 102 by the same rule.
QByteArray seat(int slot, const char* nick, bool owner)
{
    return byte(slot) + int64(100 + slot) + ascii(nick) + int16(0) + ascii("fake1") + byte(0) + int64(50000)
           + int64(0) + int64(0) + byte(0) + byte(owner ? 1 : 0);
}

// Without actions the button count is 0 and nothing follows it.
QByteArray state(int id, const char* name, int mode, std::initializer_list<const char*> actions)
{
    QByteArray out = byte(id) + ascii(name) + byte(mode) + byte(int(actions.size()));
    for (const char* action : actions)
        out += byte(0) + ascii(action) + str(QString::fromLatin1(action)) + byte(0) + byte(0);
    return out;
}

QByteArray stateList(std::initializer_list<QByteArray> states)
{
    QByteArray out = byte(int(states.size()));
    for (const QByteArray& s : states)
        out += s;
    return out + byte(0);
}

// The byte 2 before the seats goes with the two seat() calls, so change them together. A turnSlot
// of -1 names neither seat, and stateId should be an id from the state list written before this
// block.
QByteArray seatedMatch(int turnSlot, int stateId)
{
    return byte(0) + byte(1) + byte(2) + seat(0, "fuzzer", false) + seat(1, "an", true) + byte(turnSlot) + int16(20)
           + int16(3) + byte(stateId) + byte(0);
}

namespace {

// The reply the seat's profile reads: texts, balances, the lists, the friend flag last.
QByteArray profile()
{
    return ascii("an") + str(QStringLiteral("An")) + ascii("fake2") + byte(1) + ascii("") + str(QString()) + int64(50000)
           + int64(7) + ascii("") + ascii("") + ascii("") + ascii("") + byte(0) + ascii("") + str(QString()) + ascii("")
           + str(QString()) + int64(0) + byte(1) + ascii("tlmn") + ascii("12") + byte(1) + ascii("a")
           + str(QStringLiteral("Cao thủ")) + str(QString()) + ascii("") + str(QString()) + ascii("") + byte(1)
           + ascii("tlmn")
           + str(QStringLiteral("Tiến lên")) + str(QString()) + int32(10) + int32(4) + int32(1) + int16(2) + int64(5)
           + int64(6) + int64(7) + byte(1);
}

const Requester kRequesters[] = {
    // Sent as the table opens while the app state names its bet by level ("-1").
    {"LIST_BET_AMT", nullptr, [] { return byte(3) + int32(100) + int32(500) + int32(1000); }},
    // A tap on the other player's avatar.
    {"PLAYER_PROFILE",
     [](ReaderWorld&) {
         // Slot 1 is where seatedMatch() puts "an", the player profile() describes.
         if (games::table::TableController* table = games::table::TableController::live())
             table->showPlayerInfo(1);
     },
     profile},
};

const Push kPushes[] = {
    {"SET_TURN", [] { return byte(1) + int16(15) + int16(5); }},
    {"SET_TURN", [] { return byte(-2) + int16(5) + int16(0); }},
    {"OWNER_CHANGED", [] { return byte(0); }},
    {"KICK_PLAYER", [] { return byte(-1) + str(QStringLiteral("Bạn sắp bị mời ra")); }},
    // A player sits at slot 2; the other player leaves slot 1.
    {"SLOT_IN_TABLE_CHANGED",
     [] {
         // The field order differs from seat(): here the nick comes first and the slot second.
         return ascii("binh") + byte(2) + int64(9000) + int64(0) + byte(0) + int16(0) + ascii("fake2") + byte(0)
                + byte(0) + int64(102) + int64(0);
     }},
    {"SLOT_IN_TABLE_CHANGED",
     [] {
         return ascii("") + byte(1) + int64(0) + int64(0) + byte(0) + int16(0) + ascii("") + byte(0) + byte(0)
                + int64(0) + int64(0);
     }},
};

} // namespace

std::span<const Requester> sharedRequesters()
{
    return kRequesters;
}

std::span<const Push> sharedPushes()
{
    return kPushes;
}

// Call it before the table is built, since the "-1" bet is what makes the opening table ask for
// "LIST_BET_AMT".
void enterTable(const QString& gameKey)
{
    services::AppState& state = services::AppState::instance();
    state.currentGameKey = gameKey;
    state.currentTableBet = QStringLiteral("-1");
    state.currentScreen = QStringLiteral("TableList");
}

} // namespace fuzzworld::tables
