/*
 * Reads the hand order out of a SET_CARDS frame and builds the texts for special hands and seat
 * results; the functions share no state.
 */
#include "games/cards/tlmn/board_frames.h"

#include "core/protocol/in_packet.h"
#include "games/cards/common/board_lines.h"

#include <QHash>

namespace games::cards::tlmn {

HandOrder HandOrder::read(protocol::InPacket& frame)
{
    for (int i = 0; i < 3; ++i)
        frame.ReadByte();
    return HandOrder{readCardList(frame)};
}

QString boardSpecialHandText(const QString& name)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("freeze"), QStringLiteral("CÓNG")},
        {QStringLiteral("3_sequence_pair"), QStringLiteral("3 đôi thông")},
        {QStringLiteral("4_sequence_pair"), QStringLiteral("4 đôi thông")},
        {QStringLiteral("finish_by_3_of_spade_block"), QStringLiteral("Chặn kết 3 bích")},
        {QStringLiteral("finish_by_3_of_spade_success"), QStringLiteral("Kết 3 bích")},
        {QStringLiteral("quad_pair"), QStringLiteral("Tứ quý")},
        {QStringLiteral("white_win"), QStringLiteral("THẮNG TRẮNG")},
    };
    // An unknown name gives an empty string, which boardResultText takes as no special hand.
    return texts.value(name);
}

QString boardResultText(qint64 money, const QString& special)
{
    QString first = money > 0 ? QStringLiteral("Thắng") : money == 0 ? QStringLiteral("Hòa") : QStringLiteral("Thua");
    // A special hand replaces the word for a loss or a draw too; the sum under it still tells
    // which it was.
    if (!special.isEmpty())
        first = special;
    return first + QLatin1Char('\n') + (money > 0 ? QStringLiteral("+") : QString()) + QString::number(money);
}

} // namespace games::cards::tlmn
