/*
 * Converts card ids to log names and to picture names and back, with ids counted from 0 and
 * picture names from 1. Ids that are no card are filtered out, marked or shown as the back, not
 * treated as errors.
 */
#include "games/cards/common/card.h"

namespace games::cards {

std::vector<int> cardIdsOnly(std::span<const int> ids)
{
    std::vector<int> kept;
    // Order and duplicates are kept.
    for (int id : ids)
        if (isCardId(id))
            kept.push_back(id);
    return kept;
}

QString suitName(int suit)
{
    switch (suit) {
    case Spades: return QStringLiteral("bích");
    case Clubs: return QStringLiteral("tép");
    case Diamonds: return QStringLiteral("rô");
    case Hearts: return QStringLiteral("cơ");
    default: return {};
    }
}

QString rankText(int rank)
{
    switch (rank) {
    case 0: return QStringLiteral("A");
    case 10: return QStringLiteral("J");
    case 11: return QStringLiteral("Q");
    case 12: return QStringLiteral("K");
    // Ranks 1 to 9 read "2" to "10"; a rank outside 0 to 12 gives an empty text.
    default: return rank > 0 && rank < 10 ? QString::number(rank + 1) : QString();
    }
}

QString cardLogName(int id)
{
    if (!isCardId(id))
        return QStringLiteral("?") + QString::number(id);
    const int rank = rankOf(id);
    // The letters are written with a blank before the suit, the numbers without one.
    const bool letter = rank == 0 || rank >= 10;
    // Rank 0 of spades gives "A bích", rank 9 gives "10bích".
    return rankText(rank) + (letter ? QStringLiteral(" ") : QString()) + suitName(suitOf(id));
}

QString facePicture(int id)
{
    return isCardId(id) ? QString::number(id + 1) : backPicture();
}

QString backPicture()
{
    return QString::fromLatin1(kBackPicture);
}

int cardOfPicture(const QString& name)
{
    // Only the plain decimal forms "1".."52": no sign, no leading zero, no blanks.
    if (name.isEmpty() || name.size() > 2 || name.front() == u'0')
        return -1;
    int value = 0;
    for (const QChar c : name) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    // "10" gives id 9; "99" passes the length check but ends here as -1.
    return value >= 1 && value <= kCardCount ? value - 1 : -1;
}

} // namespace games::cards
