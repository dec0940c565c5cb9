#include "entry/quick_messages.h"

#include <QList>
#include <utility>

namespace entry::QuickMessages {

namespace {

using Row = std::pair<QString, QStringList>;

const QList<Row>& table()
{
    static const QList<Row> rows = {
        {QStringLiteral("1"),
         {QStringLiteral("Xin chào"), QStringLiteral("Đánh nhanh đê"), QStringLiteral("Cứ từ từ"),
          QStringLiteral("Vãi xoài"), QStringLiteral("Có hàng nè"), QStringLiteral("Tha cho em"),
          QStringLiteral("Chạy đâu"), QStringLiteral("Tưởng thế nào")}},
        {QStringLiteral("xocdia"),
         {QStringLiteral("Chẵn nè!"), QStringLiteral("Xin lỗi đời quá đen"), QStringLiteral("Mua nhanh nào"),
          QStringLiteral("Hôm nay hên quá"), QStringLiteral("Lẻ lẻ lẻ..."), QStringLiteral("Đỏ quá đi :v"),
          QStringLiteral("Yếu đừng ra gió"), QStringLiteral("Chia buồn với các chú")}},
        {QStringLiteral("maubinh"),
         {QStringLiteral("Vãi xoài"), QStringLiteral("Cứ từ từ"), QStringLiteral("Ôi thôi chết rồi"),
          QStringLiteral("Mậu binh rồi"), QStringLiteral("Nhanh còn đọ bài"), QStringLiteral("Sập 3 chi"),
          QStringLiteral("Xin chào"), QStringLiteral("Đời quá đen")}},
        {QStringLiteral("0"),
         {QStringLiteral("Ù này"), QStringLiteral("Xin cây chốt"), QStringLiteral("Ăn đê..."),
          QStringLiteral("Cứ từ từ"), QStringLiteral("Mình xin"), QStringLiteral("Cho thì ăn"),
          QStringLiteral("Xin chào"), QStringLiteral("Đánh nhanh đê")}},
        {QStringLiteral("xito"),
         {QStringLiteral("Úp nhanh còn kịp"), QStringLiteral("Tất tay đê"), QStringLiteral("Tố to vào"),
          QStringLiteral("Sợ rồi à"), QStringLiteral("Mình xin"), QStringLiteral("Ngon thì zô"),
          QStringLiteral("Xin chào"), QStringLiteral("Đen đừng hỏi")}},
        {QStringLiteral("blackjack"),
         {QStringLiteral("Còn non lắm"), QStringLiteral("Lại có tiền"), QStringLiteral("Vãi xoài"),
          QStringLiteral("Quắc mất rồi"), QStringLiteral("Bốc nhanh đê"), QStringLiteral("Đời quá đen"),
          QStringLiteral("Xin chào"), QStringLiteral("Đủ 21, hốt tiền rồi")}},
        {QStringLiteral("chan"),
         {QStringLiteral("Bình tĩnh"), QStringLiteral("Ôi thôi chết rồi"), QStringLiteral("Chờ ù, hehe"),
          QStringLiteral("Ăn đê"), QStringLiteral("Xin chào"), QStringLiteral("Nhất đi nhì ù"),
          QStringLiteral("Mình xin"), QStringLiteral("Đánh nhanh đê")}},
        {QStringLiteral("poker"),
         {QStringLiteral("Úp nhanh còn kịp"), QStringLiteral("Tất tay đê"), QStringLiteral("Tố to vào"),
          QStringLiteral("Sợ rồi à"), QStringLiteral("Mình xin"), QStringLiteral("Ngon thì zdô"),
          QStringLiteral("Xin chào"), QStringLiteral("Đen đừng hỏi")}},
    };
    return rows;
}

} // namespace

const QStringList& gameKeys()
{
    static const QStringList keys = [] {
        QStringList out;
        for (const Row& row : table())
            out.append(row.first);
        return out;
    }();
    return keys;
}

QStringList forGame(const QString& gameKey)
{
    for (const Row& row : table())
        if (row.first == gameKey)
            return row.second;
    return {};
}

} // namespace entry::QuickMessages
