/*
 * Answers HTTP paths from fixed content: webPage compares the path with the known ones in turn and
 * builds the body on the spot, or returns nothing. The version list and the bundle downloads draw
 * on the same table and the same size, which keeps them in step.
 */
#include "tools/demo_server/web_pages.h"

#include <QByteArrayList>

namespace demo {

namespace {

const QByteArray kText = "text/plain; charset=utf-8";
const QByteArray kHtml = "text/html; charset=utf-8";

// The content games by the names the version file gives them, and their bundles' file keys.
struct Bundle {
    const char* versionName;
    const char* key;
};
constexpr Bundle kBundles[] = {{"Chest", "chest"}, {"Fish", "fish"}, {"Bird", "bird"}};

// Gives "Chest|1|65536,Fish|1|65536,Bird|1|65536", in the order of kBundles.
QByteArray versionFile()
{
    QByteArrayList entries;
    for (const Bundle& b : kBundles)
        entries.append(QByteArray(b.versionName) + "|1|" + QByteArray::number(kBundleBytes));
    return entries.join(',');
}

QByteArray page(const char* title, const char* text)
{
    return QByteArray("<!doctype html><html lang=\"vi\"><head><meta charset=\"utf-8\"><title>") + title
           + "</title></head><body><h1>" + title + "</h1><p>" + text + "</p></body></html>";
}

struct EventPage {
    const char* path;
    const char* title;
    const char* text;
};
constexpr EventPage kEventPages[] = {
    {kTopUpEventPath, "Nạp thẻ nhân đôi cuối tuần", "Máy chủ thử không nhận thẻ nạp: trang này chỉ để xem."},
    {kGoldenHourEventPath, "Giờ vàng Tài xỉu", "Máy chủ thử không có giờ vàng: trang này chỉ để xem."},
};

} // namespace

std::optional<WebPage> webPage(const QByteArray& path)
{
    if (path == kCountryPath)
        return WebPage{kText, "VN"};
    // Both names get the same list.
    if (path == QByteArray(kGameDataPath) + "version.txt" || path == QByteArray(kGameDataPath) + "version_ios.txt")
        return WebPage{kText, versionFile()};
    // For the key "fish" the file name is data-release-android-fish.dlc. The body is zero bytes,
    // exactly as many as versionFile announces.
    for (const Bundle& b : kBundles)
        if (path == QByteArray(kGameDataPath) + "data-release-android-" + b.key + ".dlc")
            return WebPage{"application/octet-stream", QByteArray(kBundleBytes, '\0')};
    if (path == kLostPasswordPath)
        return WebPage{kHtml, page("Quên mật khẩu", "Máy chủ thử nhận mọi mật khẩu: hãy đăng nhập lại với mật khẩu bất kỳ.")};
    for (const EventPage& e : kEventPages)
        if (path == e.path)
            return WebPage{kHtml, page(e.title, e.text)};
    return std::nullopt;
}

} // namespace demo
