/*
 * Converts chess table rules between the key and text pairs sent over the network, the numbers the
 * program uses and the Vietnamese texts the player reads. Incoming rules go through readRules,
 * which parses each value and words it with the text functions. Creating a table runs the other
 * way: a chooser index becomes a value through the lookup functions, and writeCreateRule puts the
 * values into the request. The match and turn captions are made from the same arrays as their
 * values, so an index means the same in both. No state is kept between calls.
 */
#include "games/boards/common/chess_table_rules.h"

#include "core/protocol/out_packet.h"
#include "games/table/games_log.h"

#include <array>

namespace games::boards {

namespace {

// Captions are made for the first kMatchChoices entries only. Indexes 6 and 7 have no caption, yet
// matchMinutesAt still answers them, with 5 and 10.
constexpr std::array<int, 8> kMatchMinutes{5, 10, 15, 20, 30, 60, 5, 10};
constexpr std::array<int, 6> kTurnSeconds{30, 60, 120, 180, 300, -1};
constexpr int kUnlimited = -1;

template <std::size_t N>
std::optional<int> at(const std::array<int, N>& values, int index)
{
    // The range is tested while the index is still signed, because the cast below would turn -1
    // into a huge position.
    if (index < 0 || index >= int(N))
        return std::nullopt;
    return values[std::size_t(index)];
}

std::optional<int> numberOf(const TableRule& rule)
{
    bool ok = false;
    // toInt returns 0 on failure, so only the flag tells a real "0" from bad text. " 10 " gives 10
    // after trimming, while "10p" and an empty value give none.
    const int value = rule.second.trimmed().toInt(&ok);
    if (!ok) {
        qCWarning(lcGames) << "chess rules:" << rule.first << "is no number:" << rule.second;
        return std::nullopt;
    }
    return value;
}

} // namespace

QString matchText(int minutes)
{
    return QString::number(minutes) + QStringLiteral("'/ván");
}

QString turnText(int seconds)
{
    // The marker is tested before the division, since -1 / 60 is 0 and would read as a limit of
    // zero minutes.
    if (seconds == kUnlimited)
        return QStringLiteral("∞'/nước");
    return QString::number(seconds / 60) + QStringLiteral("'/nước");
}

QString addedText(int code)
{
    return QString::number(code) + u's';
}

std::optional<QString> handicapText(int code)
{
    // The code is the position in this list, so the order must not change. The panel offers only
    // the first four; code 4 can still arrive in a table's rules.
    static const QStringList labels{QStringLiteral("Bình thường"), QStringLiteral("Liệt tốt 1"),
                                    QStringLiteral("Liệt tốt 5"), QStringLiteral("Liệt mã 2 tốt 5"),
                                    QStringLiteral("Nghĩ 50s")};
    if (code < 0 || code >= labels.size())
        return std::nullopt;
    return labels[code];
}

// Fields stay empty for rules that did not come. When a key comes twice, the last usable value
// wins.
RulesRead readRules(const TableRules& rules)
{
    RulesRead read;
    for (const TableRule& rule : rules) {
        // The password is taken as it stands, before any number is parsed, so spaces are kept and
        // an empty one still counts as given.
        if (rule.first == rulekey::kPassword) {
            read.password = rule.second;
            continue;
        }
        const bool known = rule.first == rulekey::kMatch || rule.first == rulekey::kTurn || rule.first == rulekey::kAdded
                           || rule.first == rulekey::kHandicap;
        // Other keys are dropped before numberOf, or a text rule such as the table's name would be
        // logged as a bad number.
        if (!known)
            continue;
        const std::optional<int> value = numberOf(rule);
        if (!value)
            continue;
        if (rule.first == rulekey::kMatch) {
            read.matchMinutes = *value;
            read.match = matchText(*value);
        } else if (rule.first == rulekey::kTurn) {
            read.turnSeconds = *value;
            read.turn = turnText(*value);
        } else if (rule.first == rulekey::kAdded) {
            // Only the handicap key can get this far, as the test above let four keys through and
            // three are handled. An unknown code leaves the field empty or as an earlier rule set
            // it.
            read.added = addedText(*value);
        } else if (const std::optional<QString> label = handicapText(*value)) {
            read.handicap = label;
        }
    }
    return read;
}

std::optional<int> matchMinutesAt(int index)
{
    return at(kMatchMinutes, index);
}

std::optional<int> turnSecondsAt(int index)
{
    return at(kTurnSeconds, index);
}

std::optional<int> addedCodeAt(int index)
{
    return index >= 0 && index < kAddedChoices ? std::optional<int>(index) : std::nullopt;
}

std::optional<int> handicapCodeAt(int index)
{
    return index >= 0 && index < kHandicapChoices ? std::optional<int>(index) : std::nullopt;
}

QStringList matchCaptions()
{
    QStringList captions;
    for (int i = 0; i < kMatchChoices; ++i)
        captions << QString::number(kMatchMinutes[std::size_t(i)]) + QStringLiteral(" phút");
    return captions;
}

QStringList turnCaptions()
{
    QStringList captions;
    for (int i = 0; i < kTurnChoices; ++i) {
        const int seconds = kTurnSeconds[std::size_t(i)];
        // The unlimited marker comes first because -1 is also below 60 and would be captioned in
        // seconds. Then 30 is shown in seconds and 300 as 5 minutes.
        if (seconds == kUnlimited)
            captions << QStringLiteral("Không giới hạn");
        else if (seconds < 60)
            captions << QString::number(seconds) + QStringLiteral(" giây");
        else
            captions << QString::number(seconds / 60) + QStringLiteral(" phút");
    }
    return captions;
}

QStringList addedCaptions()
{
    QStringList captions;
    for (int i = 0; i < kAddedChoices; ++i)
        captions << addedText(i);
    return captions;
}

QStringList handicapCaptions()
{
    QStringList captions;
    // The result is used unchecked, which holds only while kHandicapChoices is no larger than the
    // number of labels in handicapText.
    for (int i = 0; i < kHandicapChoices; ++i)
        captions << *handicapText(i);
    return captions;
}

void writeCreateRule(protocol::OutPacket& request, int betId, const QString& name, const QString& password,
                     const CreateChoices& choices)
{
    const TableRules rules{{rulekey::kName, name},
                           {rulekey::kPassword, password},
                           {rulekey::kMatch, QString::number(choices.matchMinutes)},
                           {rulekey::kTurn, QString::number(choices.turnSeconds)},
                           {rulekey::kAdded, QString::number(choices.addedCode)},
                           {rulekey::kHandicap, QString::number(choices.handicapCode)}};
    request.WriteByte(betId);
    // The count comes from the list itself, so it keeps matching the pairs written after it.
    // Numbers travel as text, and an empty password is still sent as a pair.
    request.WriteByte(int(rules.size()));
    for (const TableRule& rule : rules) {
        request.WriteAsciiString(rule.first);
        request.WriteString(rule.second);
    }
}

} // namespace games::boards
