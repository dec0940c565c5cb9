/*
 * Holds the app-wide store and announces its changes. A balance is written to its field first and
 * then announced by name, while a pot message is copied into its field anew before each listener
 * runs. The functions taking a PotKey find event and field through one table and end in the same
 * raisePot as the named raises. A reset empties player data in place, without telling listeners.
 */
#include "core/services/app_state.h"

#include <iterator>

namespace services {

AppState& AppState::instance()
{
    static AppState state;
    return state;
}

QString AppState::statusLineFor(std::int64_t playerId) const
{
    const auto count = std::int64_t(statusLines.size());
    // The remainder of a negative id is negative, so count is added and the sum reduced again:
    // with 10 lines, -3 gives -3, then 7, and 13 gives 3, then 13, then 3.
    return statusLines.at(qsizetype((playerId % count + count) % count));
}

void AppState::raiseBalanceChanged(const QString& name, std::int64_t value)
{
    // Stored whether or not anyone listens: a screen opened later reads the fields.
    if (name == QLatin1String("chip")) {
        // Must come before the new value is stored. Raising the same amount twice leaves both
        // fields equal, which MoneyManager takes as no change.
        previousChipBalance = chipBalance;
        chipBalance = value;
    } else if (name == QLatin1String("man")) {
        manBalance = value;
    }
    // Also runs for a name other than the two above, with nothing stored.
    balanceChanged.raise(name);
}

void AppState::raisePot(engine::Event<>& event, std::optional<protocol::InPacket>& field, const protocol::InPacket& reader)
{
    if (!event.hasListeners())
        return;
    // Each listener reads the pots from the first field; the field keeps the last one's place.
    event.raiseEach([&field, &reader] { field = reader; });
}

namespace {

// Pointers to members rather than to objects, so one constant table serves any AppState, a test's
// own included.
struct PotPair {
    engine::Event<> AppState::*event;
    std::optional<protocol::InPacket> AppState::*packet;
};

// By PotKey, in the order of its names.
constexpr PotPair kPotPairs[] = {
    {&AppState::slotPotChanged, &AppState::slotPotPacket},
    {&AppState::betPickPotChanged, &AppState::betPickPotPacket},
    {&AppState::caoThapPotChanged, &AppState::caoThapPotPacket},
    {&AppState::eggBreakPotChanged, &AppState::eggBreakPotPacket},
    {&AppState::sparePotChanged, &AppState::sparePotPacket},
    {&AppState::luckyWheelPotChanged, &AppState::luckyWheelPotPacket},
    {&AppState::miniPokerPotChanged, &AppState::miniPokerPotPacket},
    {&AppState::zombieSlotPotChanged, &AppState::zombieSlotPotPacket},
    {&AppState::slot3x3PotChanged, &AppState::slot3x3PotPacket},
    {&AppState::oneLineSlotPotChanged, &AppState::oneLineSlotPotPacket},
};
// Checks the length only: two rows in the wrong order still compile, so a new PotKey needs its row
// at the matching place.
static_assert(std::size(kPotPairs) == std::size_t(PotKey::OneLineSlot) + 1, "one pair per pot event");

const PotPair& potPair(PotKey which)
{
    return kPotPairs[std::size_t(which)];
}

} // namespace

engine::Event<>& AppState::potChanged(PotKey which)
{
    return this->*potPair(which).event;
}

std::optional<protocol::InPacket>& AppState::potPacket(PotKey which)
{
    return this->*potPair(which).packet;
}

void AppState::raisePotChanged(PotKey which, const protocol::InPacket& reader)
{
    raisePot(potChanged(which), potPacket(which), reader);
}

void AppState::resetAppState()
{
    for (QString* text : {&myName, &myDisplayName, &myAvatarId, &myPhone, &loginName, &loginText1, &loginText2,
                          &eventTitle, &eventText, &lastTrackedKey, &chessPlacePath, &chessRoomPassword, &chessMode,
                          &chessReviewGameKey, &myAvatarSprite})
        text->clear();
    for (bool* flag : {&isLoggedIn, &myAvatarLoaded, &featureFlag, &rechargeOpensGift, &eventOpen, &eventInfoReceived,
                       &eventButtonOpen})
        *flag = false;
    chessGameMinutes = 0;
    chessMoveSeconds = 0;
    chessReviewMatchId = -1;
    myUserId = 0;
    chipBalance = 0;
    previousChipBalance = 0;
    manBalance = 0;
    // A listener that outlives the reset hears no further balance change until it subscribes
    // again.
    balanceChanged.clear();
    // The three-by-three and one-line slots keep their pot data.
    for (std::optional<protocol::InPacket>* pot : {&slotPotPacket, &betPickPotPacket, &caoThapPotPacket, &eggBreakPotPacket,
                                              &sparePotPacket, &luckyWheelPotPacket, &miniPokerPotPacket,
                                              &zombieSlotPotPacket})
        pot->reset();
}

} // namespace services
