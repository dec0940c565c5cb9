/*
 * Builds the review's popup texts from a record. The title with the bet opens both the headline
 * and the result; the headline adds how the first player fared, the result adds why the match
 * ended. The time and the move count are shared by the facts and the details. Player names are
 * compared raw and escaped only when they are put into a text.
 */
#include "games/boards/common/review_texts.h"

#include "engine/widgets/markup.h"

namespace games::boards {

namespace {

// Names come from the server: plain text inside the texts' markup.
QString plain(const QString& name)
{
    return engine::escapeMarkup(name);
}

// Both codes end without a winner, so the headline says neither won nor lost; reason() gives each
// its own sentence.
bool drawn(int code)
{
    return code == 6 || code == 7;
}

QString reason(const ReviewRecord& r)
{
    const QString winner = plain(r.winnerName);
    // The loser is the colour name that is not the winner's: if red won it is black, otherwise
    // red.
    const QString loser = plain(r.winnerName != r.redName ? r.redName : r.blackName);
    // Code 0 adds no reason, so the result is the title alone. A code without a case of its own
    // reads as a checkmate.
    switch (r.endCode) {
    case 0:
        return {};
    case 3:
        return QStringLiteral("<b>\n") + loser + QStringLiteral(" hết nước đi, ") + winner + QStringLiteral(" giành chiến thắng</b>");
    case 4:
        return QStringLiteral("<b>\n") + loser + QStringLiteral(" hết thời gian, ") + winner + QStringLiteral(" giành chiến thắng</b>");
    case 5:
        return QStringLiteral("<b>\n") + loser + QStringLiteral(" xin hàng, ") + winner + QStringLiteral(" giành chiến thắng</b>");
    case 6:
        return QStringLiteral("<b>Hai đấu thủ chấp nhận hòa </b>");
    case 7:
        return QStringLiteral("<b>Hòa do không thể phân thắng bại trong số nước cho phép.</b>");
    default:
        return QStringLiteral("<b>\nChiếu bí, ") + winner + QStringLiteral(" giành chiến thắng</b>");
    }
}

} // namespace

ReviewTexts reviewTexts(const ReviewRecord& r, const QString& gameTitle)
{
    const QString title = gameTitle + QStringLiteral(" - ") + QString::number(r.bet) + QStringLiteral(" Gold");
    const QString moves = QStringLiteral("\nSố nước đi: ") + QString::number(r.moves.size());
    QString info = r.startText;
    if (!r.redName.isEmpty())
        info += QStringLiteral("\nCầm quân đỏ: ") + plain(r.redName);
    if (!r.blackName.isEmpty())
        info += QStringLiteral("\nCầm quân đen: ") + plain(r.blackName);
    QString details;
    // A negative duration means the record gave none, and then both texts go without the time;
    // zero still shows as "0s".
    if (r.durationSeconds >= 0) {
        const QString won = QStringLiteral("Thời gian thắng: ") + QString::number(r.durationSeconds) + QStringLiteral("s");
        info += QStringLiteral("\n") + won;
        details = won;
    }
    // The headline reads from the first player's side. If A moves first against B and wins, it
    // says "A tiên thắng B"; if B wins, "A tiên bại B". With code 0 the word between them is left
    // out.
    const QString other = plain(r.firstName != r.redName ? r.redName : r.blackName);
    QString outcome;
    if (drawn(r.endCode))
        outcome = QStringLiteral("<b>hòa </b>");
    else if (r.endCode != 0)
        outcome = r.firstName == r.winnerName ? QStringLiteral("<b>thắng </b>") : QStringLiteral("<b>bại </b>");
    ReviewTexts texts;
    texts.headline = title + QStringLiteral("\n<b>") + plain(r.firstName) + QStringLiteral(" tiên </b>") + outcome
                     + QStringLiteral("<b>") + other + QStringLiteral("</b>");
    texts.info = info + moves;
    texts.result = title + reason(r);
    texts.details = details + moves;
    return texts;
}

} // namespace games::boards
