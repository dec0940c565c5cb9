#pragma once

#include <QString>
#include <QUrl>

namespace lobby {

// The four ways the shell's version-check dialog is shown, in the layout of the screen's
// orientation. Every showing sets both buttons, so nothing a previous showing left (a hidden
// close button, an old store address) carries over.
namespace VersionDialogs {

void showMaintain(const QString& text);
void showRequiredMaintain(const QString& text);
void showUpdate(const QString& text, const QString& address);
void showRequiredUpdate(const QString& text, const QString& address);

// Store pages open only on https or the store's own scheme; anything else the server sends
// is refused and logged, and the update button then tells the player so.
bool isStoreAddress(const QUrl& address);

// Shown in the error pop-up when the update button cannot open the store.
inline constexpr const char* kStoreUnavailable = "Không thể mở cửa hàng, vui lòng cập nhật sau.";

} // namespace VersionDialogs

} // namespace lobby
