#pragma once

#include <QString>
#include <functional>

namespace net {

// What the connection and the shared helpers need of the persistent shell. The shell
// implements it and registers itself while it lives; with no shell registered, callers only
// log (during a restart or a logout there is nobody to show a dialog).
class ShellPort {
public:
    virtual ~ShellPort() = default;

    // The silence watchdog's counter in seconds, -1 when stopped. The shell keeps it, counts it
    // and fires the watchdog; the connection only starts it again from 0 (a tracked request, a
    // push) and stops it (the awaited reply, the end of the connection).
    virtual double silenceCounter() const = 0;
    virtual void startSilenceCount() = 0;
    virtual void stopSilenceCount() = 0;

    virtual void showProcessing(bool on) = 0;
    // The error dialog in its two variants: for landscape turned to the left, and for the rest.
    virtual void showError(const QString& text) = 0;
    virtual void showError2(const QString& text) = 0;
    virtual void showDisconnectPanel(bool on) = 0;
    // The sentence the disconnect panel shows the next time it opens.
    virtual void setDisconnectText(const QString& text) = 0;
    virtual void hideLoadingCover() = 0;
    // The confirm dialog with its backdrop; the confirm button runs only `onConfirm`.
    virtual void showConfirmDialog(const QString& text, std::function<void()> onConfirm) = 0;
    virtual void closeConfirmDialog() = 0;
    virtual void notEnoughChip(const QString& text) = 0;
    // The question dialog: its yes button runs only `action`.
    virtual void showQuestion(const QString& text, std::function<void()> action) = 0;
    // True when the screen is landscape turned to the left (always, on the desktop).
    virtual bool isLandscapeLeft() const { return true; }

    // Sprite names of the avatar loader: shown while loading, after a failed download, and
    // the built-in pictures 0 to 29.
    virtual QString avatarLoadingSprite() const = 0;
    virtual QString avatarFallbackSprite() const = 0;
    virtual QString builtInAvatarSprite(int index) const = 0;
};

ShellPort* shellPort();
void setShellPort(ShellPort* shell);

} // namespace net
