/*
 * Forwards each dialog request to the shell registered at that moment, looked up afresh on every
 * call and not kept. Without a shell the text goes to the log in red and the call returns, so a
 * question's action is then dropped without running.
 */
#include "core/services/shell_dialogs.h"

#include "core/net/log_hook.h"
#include "core/net/shell_port.h"

namespace Utils {

void ShowError(const QString& text, bool disconnect)
{
    net::ShellPort* shell = net::shellPort();
    if (!shell) {
        const QString what = disconnect ? QStringLiteral("disconnect panel") : QStringLiteral("error dialog");
        Log(QStringLiteral("[NO SHELL] %1: %2").arg(what, text), QStringLiteral("red"));
        return;
    }
    // Hidden before either branch, so the spinner does not stay up with the panel or dialog.
    shell->showProcessing(false);
    if (disconnect)
        shell->showDisconnectPanel(true);
    else if (shell->isLandscapeLeft())
        shell->showError(text);
    else
        shell->showError2(text);
}

void ShowDisconnect(const QString& shownText)
{
    net::ShellPort* shell = net::shellPort();
    if (!shell) {
        Log(QStringLiteral("[NO SHELL] disconnect panel: ") + shownText, QStringLiteral("red"));
        return;
    }
    shell->showProcessing(false);
    shell->setDisconnectText(shownText);
    shell->showDisconnectPanel(true);
}

void ShowQuestion(const QString& text, std::function<void()> action)
{
    net::ShellPort* shell = net::shellPort();
    if (!shell) {
        Log(QStringLiteral("[NO SHELL] ShowQuestion: ") + text, QStringLiteral("red"));
        return;
    }
    // The action is moved on, so it must not be used here afterwards.
    shell->showQuestion(text, std::move(action));
}

} // namespace Utils
