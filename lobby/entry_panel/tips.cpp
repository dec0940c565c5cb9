/*
 * Builds the list of tips from which the entry panel draws one per showing, with the fan page
 * address worked into one of them. The order of the table is kept, so an index into the list is
 * also an index into the table.
 */
#include "lobby/entry_panel/tips.h"

namespace lobby {

QStringList entryPanelTips(const QString& fanPageAddress)
{
    // The null entry, index 13, marks where the fan page tip goes and does not end the table: 14
    // more tips follow it. Entries are plain text, since showTip escapes them, and can be added or
    // removed freely because the draw uses the list's size.
    static const char* const fixed[] = {
        "Tặng GOLD lần đầu đăng ký tại 1 thiết bị.",
        "Click vào FREE CHIP để nhận chip miễn phí mỗi ngày.",
        "Tính năng SHARE FACEBOOK chỉ nhận thưởng được 5 lần mỗi ngày 1 lần.",
        "Kích hoạt tài khoản nhận ngay 1,000 GOLD.",
        "Kích hoạt tài khoản giúp bảo mật tài khoản và lấy lại mật khẩu.",
        "Kích hoạt tài khoản có thể đổi thưởng.",
        "Chọn mức cược càng cao phần thưởng nhận được càng lớn.",
        "Nạp Thẻ Cào sẽ được nhiều GOLD hơn so với nạp bằng SMS.",
        "Người chơi quay được Nổ Hũ sẽ thông báo tới toàn server.",
        "Người chơi thắng lớn sẽ hiển thị trong phần vinh danh.",
        "Người chơi đổi thưởng thành công sẽ hiển thị trong phần vinh danh.",
        "Minigame có thể chơi cùng lúc với các game chính.",
        "Người chơi có thể xem lịch sử chơi của mình trong phần thông tin cá nhân.",
        nullptr, // the fan page
        "Lần đầu chơi game slot bạn sẽ phải hoàn thành chuỗi hướng dẫn.",
        "Lần đầu chơi game xèng hoa quả bạn sẽ phải hoàn thành chuỗi hướng dẫn.",
        "Click vào dấu (?) để xem hướng dẫn chơi từng game.",
        "Vào cài đặt để tắt âm thanh và âm thanh nền.",
        "Vào cài đặt có thể xem được bảng xếp hạng của từng game.",
        "Click vào fanpage trong phần cài đặt để truy cập fanpage tham gia các sự kiện nhận giftcode.",
        "Click phản hồi góp ý trong phần cài đặt để gửi yêu cầu hỗ trợ về game.",
        "Click vào dấu (+) tại phần hiển thị GOLD của bạn để vào tính năng nạp.",
        "Sau khi đổi thưởng thành công bạn có thể HỦY yêu cầu đổi thưởng.",
        "HỦY yêu cầu đổi thưởng sẽ không hoàn lại điểm VIP",
        "Điểm VIP  nhận được khi người chơi nạp thẻ.",
        "Điểm VIP càng cao rút thưởng càng lớn.",
        "Đổi thưởng liên tục có thể bị trừ nhiều điểm VIP hơn.",
        "Liên hệ qua Hotline để nhận được hỗ trợ nhanh nhất",
    };
    QStringList tips;
    // Runs over the whole array by its size; a loop that stopped at null would lose the tips after
    // the fan page. For an address X the null entry becomes the giftcode sentence ending in
    // "fanpage X." with the full stop added here. The texts are read as UTF-8, without which the
    // Vietnamese letters would come out garbled.
    for (const char* tip : fixed)
        tips << (tip ? QString::fromUtf8(tip)
                     : QString::fromUtf8("Giftcode được phát hàng ngày tại fanpage ") + fanPageAddress + u'.');
    return tips;
}

} // namespace lobby
