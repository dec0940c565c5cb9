#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace protocol {
class OutPacket;
}

namespace games::boards {

// A chess table's rules as the server lists them and the creator sends them: an ASCII key and
// a text value each ("matchDuration" "10").
using TableRule = std::pair<QString, QString>;
using TableRules = std::vector<TableRule>;

namespace rulekey {
inline const QString kName = QStringLiteral("formattedName");
inline const QString kPassword = QStringLiteral("password");
inline const QString kMatch = QStringLiteral("matchDuration");
inline const QString kTurn = QStringLiteral("turnDuration");
inline const QString kAdded = QStringLiteral("accDuration");
inline const QString kHandicap = QStringLiteral("blockSoftware");
} // namespace rulekey

// How a rule reads to the player: the game clock "10'/ván", the move clock in whole minutes
// "1'/nước" (or "∞'/nước" without a limit), the added time "2s", the handicap's label.
QString matchText(int minutes);
QString turnText(int seconds);
QString addedText(int code);
// Codes 0 to 4; none for any other, which leaves the shown handicap as it was.
std::optional<QString> handicapText(int code);

// What a table's rules give the screens: each shown text and number only when the rule came
// (a rule whose value is no number is left out and logged).
struct RulesRead {
    std::optional<QString> match, turn, added, handicap;
    std::optional<int> matchMinutes, turnSeconds;
    std::optional<QString> password;
};
RulesRead readRules(const TableRules& rules);

// The create panel's four choices.
struct CreateChoices {
    int matchMinutes = 5;
    int turnSeconds = 30;
    int addedCode = 0;
    int handicapCode = 0;
};

// Which value each of the panel's choosers gives at an index; none outside its list, which
// keeps the earlier choice. The game clock's list ends with 5 and 10 once more.
std::optional<int> matchMinutesAt(int index);
std::optional<int> turnSecondsAt(int index);
std::optional<int> addedCodeAt(int index);
std::optional<int> handicapCodeAt(int index);
// How many indexes the panel offers of each (the distinct values).
inline constexpr int kMatchChoices = 6;
inline constexpr int kTurnChoices = 6;
inline constexpr int kAddedChoices = 4;
inline constexpr int kHandicapChoices = 4;
// The captions of the panel's choosers, one per offered index.
QStringList matchCaptions();
QStringList turnCaptions();
QStringList addedCaptions();
QStringList handicapCaptions();

// "CREATE_RULE" after its header: the bet id, the count 6 and the six rules in their order.
void writeCreateRule(protocol::OutPacket& request, int betId, const QString& name, const QString& password,
                     const CreateChoices& choices);

} // namespace games::boards
