/*
 * Checks the shared application store: which fields a reset clears, how balances and notices reach
 * listeners, and how each pot event works with the packet reader stored beside it. Two tables
 * drive most of it, one of plain fields and one of pot events held as member pointers, so that the
 * same steps run on each row. Subscriptions belong to an engine::Object owner and end with it. A
 * raise stores its data before it calls the listeners, which then read the store. Each test, and
 * each row of the pot tests, starts from its own AppState.
 */
#include "core/services/app_state.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>

using namespace services;

namespace {

// One field of the store with what the reset test needs: a way to change it, a way to see whether
// it is untouched, and whether a reset must clear it. The change must turn isFresh from true to
// false, or the row would prove nothing; the test checks that before it resets.
struct Field {
    const char* name;
    std::function<void(AppState&)> change;         // away from the fresh value
    std::function<bool(const AppState&)> isFresh;  // as a fresh store has it
    bool clearedByReset;
};

// The macros turn a member name into a full row, using the name itself as the failure label. Which
// macro fits depends on the fresh value: empty for text, zero for numbers, false for flags and no
// reader for pots.
#define TEXT_FIELD(f, cleared) {#f, [](AppState& s) { s.f = "x"; }, [](const AppState& s) { return s.f.isEmpty(); }, cleared}
#define NUMBER_FIELD(f, cleared) {#f, [](AppState& s) { s.f = 7; }, [](const AppState& s) { return s.f == 0; }, cleared}
#define FLAG_FIELD(f, cleared) {#f, [](AppState& s) { s.f = true; }, [](const AppState& s) { return !s.f; }, cleared}
// The four bytes are just enough to make a reader. The reset test asks only whether the optional
// holds one and never reads from it.
#define POT_FIELD(f, cleared)                                                                                        \
    {#f, [](AppState& s) { s.f = protocol::InPacket(QByteArray(4, '\1')); }, [](const AppState& s) { return !s.f; }, cleared}

// The second argument is the expected result of a reset. Game and table position, the pending
// messages, loginKind and the last two pot readers survive it, while login, balances and the event
// and chess settings are cleared. A new AppState field is covered only once it has a row here.
const std::vector<Field>& fields()
{
    static const std::vector<Field> all{
        TEXT_FIELD(currentGameKey, false),     TEXT_FIELD(currentGameTitle, false),
        TEXT_FIELD(currentScreen, false),      NUMBER_FIELD(currentZoneId, false),
        TEXT_FIELD(currentTableId, false),     TEXT_FIELD(currentTableBet, false),
        NUMBER_FIELD(tableMaxBet, false),      NUMBER_FIELD(currentTableLevel, false),
        NUMBER_FIELD(requestedClientMode, false), NUMBER_FIELD(clientMode, false),
        TEXT_FIELD(pendingNotEnoughChip, false), TEXT_FIELD(pendingKickMessage, false),
        FLAG_FIELD(isLoggedIn, true),          TEXT_FIELD(loginKind, false),
        NUMBER_FIELD(myUserId, true),          TEXT_FIELD(myName, true),
        TEXT_FIELD(myDisplayName, true),       TEXT_FIELD(myAvatarId, true),
        TEXT_FIELD(myPhone, true),             TEXT_FIELD(myAvatarSprite, true),
        FLAG_FIELD(myAvatarLoaded, true),      NUMBER_FIELD(chipBalance, true),
        NUMBER_FIELD(previousChipBalance, true), NUMBER_FIELD(manBalance, true),
        TEXT_FIELD(infoPlayerName, false),     TEXT_FIELD(loginName, true),
        TEXT_FIELD(loginText1, true),          TEXT_FIELD(loginText2, true),
        FLAG_FIELD(eventOpen, true),           FLAG_FIELD(eventInfoReceived, true),
        TEXT_FIELD(eventTitle, true),          TEXT_FIELD(eventText, true),
        FLAG_FIELD(eventButtonOpen, true),     FLAG_FIELD(featureFlag, true),
        FLAG_FIELD(rechargeOpensGift, true),   FLAG_FIELD(activationRequested, false),
        TEXT_FIELD(verifiedPhone, false),      TEXT_FIELD(lastTrackedKey, true),
        TEXT_FIELD(handShowCommand, false),    TEXT_FIELD(chessPlacePath, true),
        TEXT_FIELD(chessRoomPassword, true),   NUMBER_FIELD(chessGameMinutes, true),
        NUMBER_FIELD(chessMoveSeconds, true),  TEXT_FIELD(chessMode, true),
        TEXT_FIELD(chessReviewGameKey, true),  POT_FIELD(slotPotPacket, true),
        POT_FIELD(betPickPotPacket, true),     POT_FIELD(caoThapPotPacket, true),
        POT_FIELD(eggBreakPotPacket, true),    POT_FIELD(sparePotPacket, true),
        POT_FIELD(luckyWheelPotPacket, true),  POT_FIELD(miniPokerPotPacket, true),
        POT_FIELD(zombieSlotPotPacket, true),  POT_FIELD(slot3x3PotPacket, false),
        POT_FIELD(oneLineSlotPotPacket, false),
    };
    return all;
}

// A reader whose first field is `value`.
protocol::InPacket potReader(qint32 value)
{
    // Two leading bytes come before the fields, followed by the value, high byte first:
    // potReader(5) makes 01 02 00 00 00 05. There is exactly one field, so a single ReadInt leaves
    // nothing remaining, which later tests use to tell a reader that was read from a new one.
    QByteArray frame("\x01\x02", 2);
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char((value >> shift) & 0xff));
    return protocol::InPacket(frame);
}

TEST(AppStateTest, ResetEmptiesExactlyThePlayerBoundFields)
{
    AppState state;
    // All fields are changed in one store before the single reset, so the second loop sees both
    // what was cleared and what was kept.
    for (const Field& f : fields()) {
        EXPECT_TRUE(f.isFresh(state)) << f.name;
        f.change(state);
        EXPECT_FALSE(f.isFresh(state)) << f.name;
    }
    // This field has no row because its reset value differs from its fresh one: it starts at 0 and
    // a reset sets it to -1.
    EXPECT_EQ(state.chessReviewMatchId, 0);
    state.resetAppState();
    for (const Field& f : fields())
        EXPECT_EQ(f.isFresh(state), f.clearedByReset) << f.name;
    EXPECT_EQ(state.chessReviewMatchId, -1);
}

TEST(AppStateTest, ResetDropsOnlyTheBalanceListeners)
{
    AppState state;
    engine::Object owner;
    int calls = 0;
    state.balanceChanged.subscribe(&owner, [&](const QString&) { ++calls; });
    state.slotNotice.subscribe(&owner, [&](const QString&, std::int32_t) { ++calls; });
    state.miniPokerPotChanged.subscribe(&owner, [&] { ++calls; });
    // Three listeners were added and three raises follow, but the count reaches only 2: the reset
    // removed the balance listener and left the slot notice and mini poker ones.
    state.resetAppState();
    state.raiseBalanceChanged("chip", 5);
    state.raiseSlotNotice("antman", 1);
    state.raiseMiniPokerPotChanged(potReader(1));
    EXPECT_EQ(calls, 2);
}

TEST(AppStateTest, StatusLinesAreTenFixedTextsPickedByIdModTen)
{
    AppState state;
    ASSERT_EQ(state.statusLines.size(), 10);
    EXPECT_EQ(state.statusLines.at(3), "Solo TLMN 10K pm nhé");
    const std::pair<std::int64_t, int> cases[] = {{0, 0}, {13, 3}, {-1, 9}, {-13, 7}, {INT64_MIN, 2}, {INT64_MAX, 7}};
    for (const auto& [id, line] : cases)
        EXPECT_EQ(state.statusLineFor(id), state.statusLines.at(line)) << id;
}

// Both balances are stored whether or not anyone listens; listeners then hear the name.
TEST(AppStateTest, BalanceChangesAreStoredThenTold)
{
    for (bool listening : {false, true}) {
        AppState state;
        engine::Object owner;
        QStringList heard;
        if (listening)
            state.balanceChanged.subscribe(&owner, [&](const QString& name) { heard << name; });
        // The first amount is 2^32 and the next is 2^53 + 1, which a double cannot hold exactly,
        // so narrowing to 32 bits or passing through floating point would change the stored value.
        state.raiseBalanceChanged("chip", 4294967296);
        state.raiseBalanceChanged("chip", 9007199254740993);
        state.raiseBalanceChanged("man", -12);
        // An unknown name changes neither balance, but listeners still hear it.
        state.raiseBalanceChanged("gold", 99);
        EXPECT_EQ(state.chipBalance, 9007199254740993);
        // The previous balance is the chip amount before the latest chip raise. The raises for
        // "man" and "gold" do not move it.
        EXPECT_EQ(state.previousChipBalance, 4294967296);
        EXPECT_EQ(state.manBalance, -12);
        EXPECT_EQ(heard, listening ? QStringList({"chip", "chip", "man", "gold"}) : QStringList());
    }
}

// One row per pot event, with its raise and its stored reader.
struct PotEvent {
    const char* name;
    // Pointers to members carry no object. They are combined with the store of the running test,
    // as in state.*e.event, so one table serves every fresh store.
    engine::Event<> AppState::*event;
    std::optional<protocol::InPacket> AppState::*field;
    void (AppState::*raise)(const protocol::InPacket&);
};

// The order matters: the by-name test pairs these rows with its own key list by index. Rows are
// also told apart by their address in this array.
const PotEvent kPotEvents[] = {
    {"slot", &AppState::slotPotChanged, &AppState::slotPotPacket, &AppState::raiseSlotPotChanged},
    {"bet pick", &AppState::betPickPotChanged, &AppState::betPickPotPacket, &AppState::raiseBetPickPotChanged},
    {"cao thap", &AppState::caoThapPotChanged, &AppState::caoThapPotPacket, &AppState::raiseCaoThapPotChanged},
    {"egg break", &AppState::eggBreakPotChanged, &AppState::eggBreakPotPacket, &AppState::raiseEggBreakPotChanged},
    {"spare", &AppState::sparePotChanged, &AppState::sparePotPacket, &AppState::raiseSparePotChanged},
    {"lucky wheel", &AppState::luckyWheelPotChanged, &AppState::luckyWheelPotPacket, &AppState::raiseLuckyWheelPotChanged},
    {"mini poker", &AppState::miniPokerPotChanged, &AppState::miniPokerPotPacket, &AppState::raiseMiniPokerPotChanged},
    {"zombie slot", &AppState::zombieSlotPotChanged, &AppState::zombieSlotPotPacket, &AppState::raiseZombieSlotPotChanged},
    {"slot 3x3", &AppState::slot3x3PotChanged, &AppState::slot3x3PotPacket, &AppState::raiseSlot3x3PotChanged},
    {"one-line slot", &AppState::oneLineSlotPotChanged, &AppState::oneLineSlotPotPacket, &AppState::raiseOneLineSlotPotChanged},
};

// Each pot event: unheard pots keep the old data; a listener reads its own event's reader,
// once per raise, however often its owner subscribed, and never after its owner is gone.
TEST(AppStateTest, PotEventsReachLiveListenersOnce)
{
    for (const PotEvent& e : kPotEvents) {
        SCOPED_TRACE(e.name);
        AppState state;
        (state.*e.raise)(potReader(1));
        EXPECT_FALSE(state.*e.field); // nobody listened: nothing stored

        auto owner = std::make_unique<engine::Object>();
        QList<qint32> read;
        int calls = 0;
        const auto listen = [&] {
            ++calls;
            // Reading through the stored field instead of an argument works only because the raise
            // fills the field before it calls the listeners.
            read << (state.*e.field)->ReadInt();
        };
        (state.*e.event).subscribe(owner.get(), listen);
        (state.*e.event).subscribe(owner.get(), listen);
        (state.*e.raise)(potReader(2));
        // None of the other events has a listener here, so a call during this loop would mean that
        // two rows share an event.
        for (const PotEvent& other : kPotEvents)
            if (&other != &e)
                (state.*other.raise)(potReader(3));
        // One call covers both points: the second subscribe by the same owner replaced the first,
        // and the other events did not reach this listener.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(read, QList<qint32>{2});
        EXPECT_EQ((state.*e.field)->Remaining(), 0); // positioned where the listener left it

        // Destroying the owner is all it takes to end the subscription; there is no unsubscribe
        // call.
        owner.reset();
        (state.*e.raise)(potReader(4));
        EXPECT_EQ(calls, 1);
        // A reader from potReader(4) would still have four bytes left, so zero shows that it was
        // not stored.
        EXPECT_EQ((state.*e.field)->Remaining(), 0); // nobody left: the old reader stays
        EXPECT_EQ((state.*e.event).count(), 0);
    }
}

// Each pot event by the name a catalog row gives it: the named event, its stored reader and
// its raise, and no other event's.
TEST(AppStateTest, PotEventsByNameAreTheNamedOnes)
{
    const PotKey keys[] = {PotKey::Slot,       PotKey::BetPick,   PotKey::CaoThap,    PotKey::EggBreak,
                           PotKey::Spare,      PotKey::LuckyWheel, PotKey::MiniPoker, PotKey::ZombieSlot,
                           PotKey::Slot3x3,    PotKey::OneLineSlot};
    // The compiler checks only that the two lists are equally long. Their order has to be kept the
    // same by hand.
    static_assert(std::size(keys) == std::size(kPotEvents));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const PotEvent& e = kPotEvents[i];
        SCOPED_TRACE(e.name);
        AppState state;
        // Addresses are compared, so the lookup must return the store's own event and not an equal
        // copy; the next check asks the same of the reader.
        EXPECT_EQ(&state.potChanged(keys[i]), &(state.*e.event));
        EXPECT_EQ(&state.potPacket(keys[i]), &(state.*e.field));
        engine::Object owner;
        QList<qint32> read;
        (state.*e.event).subscribe(&owner, [&] { read << (state.*e.field)->ReadInt(); });
        state.raisePotChanged(keys[i], potReader(9));
        EXPECT_EQ(read, QList<qint32>{9});
        // After the raise by key, the reader must be in the named field and nowhere else.
        for (const PotEvent& other : kPotEvents) {
            if (&other != &e) {
                EXPECT_FALSE(state.*other.field) << other.name;
            }
        }
    }
}

// Two screens listening to one pot event each read the pot data from its first field.
TEST(AppStateTest, EveryPotListenerReadsTheWholeData)
{
    for (const PotEvent& e : kPotEvents) {
        SCOPED_TRACE(e.name);
        AppState state;
        engine::Object first;
        engine::Object second;
        QList<qint32> read;
        // Both owners read through the same stored reader, which holds one integer. The second
        // gets 5 only if the reader is back at its first field before its turn.
        const auto listen = [&] { read << (state.*e.field)->ReadInt(); };
        (state.*e.event).subscribe(&first, listen);
        (state.*e.event).subscribe(&second, listen);
        (state.*e.raise)(potReader(5));
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(read, (QList<qint32>{5, 5}));
        EXPECT_EQ((state.*e.field)->Remaining(), 0); // where the last listener left it
    }
}

TEST(AppStateTest, SlotNoticeCarriesBothValues)
{
    AppState state;
    engine::Object owner;
    std::vector<std::pair<QString, std::int32_t>> heard;
    state.slotNotice.subscribe(&owner, [&](const QString& code, std::int32_t v) { heard.emplace_back(code, v); });
    state.raiseSlotNotice("season", -5);
    state.raiseSlotNotice("heovang", INT32_MAX);
    // The indexing below needs both entries, so a wrong size ends the test here.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(QString("season"), -5));
    EXPECT_EQ(heard[1], std::make_pair(QString("heovang"), INT32_MAX));
}

// Listeners change the list while it runs: one destroyed or unsubscribed by an earlier one is
// skipped at once; one added meanwhile waits for the next raise; a re-subscription replaces.
TEST(AppStateTest, ListenersChangedDuringARaise)
{
    AppState state;
    auto first = std::make_unique<engine::Object>();
    auto second = std::make_unique<engine::Object>();
    auto third = std::make_unique<engine::Object>();
    engine::Object late;
    QStringList log;
    // The order of subscription is the order of calls, so this callback runs before the owners it
    // removes. It also replaces its own subscription while it is still running.
    state.balanceChanged.subscribe(first.get(), [&](const QString&) {
        log << "first";
        second.reset();
        state.balanceChanged.unsubscribe(third.get());
        state.balanceChanged.subscribe(&late, [&](const QString&) { log << "late"; });
        state.balanceChanged.subscribe(first.get(), [&](const QString&) { log << "first again"; });
    });
    state.balanceChanged.subscribe(second.get(), [&](const QString&) { log << "second"; });
    state.balanceChanged.subscribe(third.get(), [&](const QString&) { log << "third"; });
    state.raiseBalanceChanged("chip", 1);
    // Neither "second" nor "third" appears although both were subscribed when the raise began, and
    // "late" and "first again" are not called in the same pass.
    EXPECT_EQ(log, QStringList{"first"});
    log.clear();
    state.raiseBalanceChanged("chip", 2);
    // The replacement goes to the end of the list and does not keep the old place, so "late" comes
    // first.
    EXPECT_EQ(log, QStringList({"late", "first again"}));
}

TEST(AppStateTest, AThrowingListenerDoesNotStopTheOthers)
{
    AppState state;
    engine::Object a, b;
    int calls = 0;
    state.slotNotice.subscribe(&a, [](const QString&, std::int32_t) { throw std::runtime_error("listener broke"); });
    state.slotNotice.subscribe(&b, [&](const QString&, std::int32_t) { ++calls; });
    // The throwing listener subscribed first and so runs first. The exception must not leave this
    // call either, or the test would fail here.
    state.raiseSlotNotice("antman", 0);
    EXPECT_EQ(calls, 1);
}

TEST(AppStateTest, SubscribingNeedsAnOwnerAndACallback)
{
    AppState state;
    engine::Object owner;
    state.balanceChanged.subscribe(nullptr, [](const QString&) {});
    state.balanceChanged.subscribe(&owner, nullptr);
    // A null owner or an empty callback is ignored without an error, and no dead entry is kept in
    // the list.
    EXPECT_EQ(state.balanceChanged.count(), 0);
    state.balanceChanged.unsubscribe(&owner); // absent: nothing happens
    state.raiseBalanceChanged("chip", 1);
    EXPECT_EQ(state.chipBalance, 1);
}

} // namespace
