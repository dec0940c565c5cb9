#pragma once

// What differs between the two poker tables, in one table, and the pure rules of their
// buttons and raise panel. The tables share one controller, which reads what is twin-specific
// from TwinFacts.
#include "games/cards/xito_poker/xito_poker_frames.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace games::cards::xito_poker {

// The five action buttons of a turn, by what each does. Poker's all-in is a call that takes
// everything; Xì tố's, in its last round, opens the hands ("OPEN").
enum class Button { RaisePanel, Call, Fold, Check, AllIn, Open };
inline constexpr int kButtons = 5;

struct TwinFacts {
    Twin twin;
    int seats;
    const char* gameKey;    // "xito", "poker"
    const char* controller; // "XiToController", "PokerController"
    const char* scene;      // "XiTo", "Poker"
    const char* title;      // the title's game name
    // What each of the five buttons carries, by its place in the row.
    std::array<Button, kButtons> buttons;
    // Which places each turn kind shows: "checkTurn", "callTurn", "lastTurn", "limitedTurn".
    std::array<std::vector<int>, 4> turnButtons;
    QString balanceLead;      // before a seated player's balance
    int holeCards;            // cards dealt at the start
    bool communityCards;      // Poker's board
    bool ownHandNamedHere;    // Xì tố names the own hand after every deal
    bool drawGrade;           // a result of grade 10 is a draw
    bool effectSoundForResult;
    bool freedOwnSeatLeaves;  // Poker: the own seat freed registers a leave
    bool gatherClearsLabels;  // Xì tố: a new round clears every label but a fold
    bool foldedCardsHide;     // Poker: folded cards shrink away
    const char* cardCommand;  // what brings the next cards: "MOVE" or "DEAL"
    bool clockHidesNearEnd;   // Poker: the turn clock goes with less than a second left
    bool raiseWithinBalance;  // Poker: a raise keeps within the own chip balance, not the board's
    // The catalog row's own facts.
    const char* tileTitle;    // the lobby tile: "Xì tố", "Poker"
    const char* tileMark;     // the letters on its picture: "XT", "PK"
    bool leavesWhenBroke;     // Xì tố: a player out of chips is told to leave
    // The chat's quick messages at the table, in UTF-8: plain data, so the facts are there
    // before any code runs (the catalog may fill its rows during start-up).
    std::array<const char*, 8> quickPhrases;
};

// What both tables leave for the table list when the player leaves.
inline constexpr char kTableListMarker[] = "Xito";

const TwinFacts& factsOf(Twin twin);

// The turn kinds' names in the order of TwinFacts::turnButtons.
inline constexpr std::array<const char*, 4> kTurnKinds{"checkTurn", "callTurn", "lastTurn", "limitedTurn"};
// The places a state shows; none for a state that is no turn of the player's.
std::vector<int> buttonsFor(const TwinFacts& facts, const QString& stateName);
// The action a button sends: "fold", "call", "check", "open"; empty for the raise panel's opener.
QString actionOf(Button button);

// The raise panel: chips per slider step and the slider's range.
struct RaiseLimits {
    std::int64_t rate = 1;
    std::int64_t maxSteps = 0;
    std::int64_t startSteps = 0;
};

// The slider's range for the player. `available` is the most the player may stake in this
// match in all (Xì tố: the board's amount; Poker: the own chip balance), `highest` the highest
// stake at the table; what is left above it after calling is the most a raise may add. Poker
// also keeps within the table's maximum bet (its attribute times the rate, else ten rates) and
// opens on the last raise sent.
RaiseLimits raiseLimits(const TwinFacts& facts, std::int64_t rate, std::int64_t available, std::int64_t highest,
                        std::int32_t tableMaxBet, std::int64_t lastRaise);

// A raise of `chips` as the request's 32-bit field: clamped into its range.
std::int32_t wireAmount(std::int64_t chips);

} // namespace games::cards::xito_poker
