/*
 * Stands in for the user interface behind net::ShellPort: requests end up in public lists and
 * counters that a test reads afterwards, and queries get fixed answers. The silence counter is the
 * one piece of state that goes both ways, as the code under test starts and stops it and a test
 * can move it with setSilence().
 */
#pragma once

// The shell as a test double for the code below it (the connection, the avatar loader): it
// registers itself as the shell port while it lives and records what it is asked to do.
#include "core/net/shell_port.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace testsupport {

// Keep one alive at a time: the destructor clears the port whichever shell is registered, so a
// second one going away would leave the first unregistered.
class RecordingShell : public net::ShellPort {
public:
    RecordingShell() { net::setShellPort(this); }
    ~RecordingShell() override { net::setShellPort(nullptr); }
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    double silenceCounter() const override { return silence; }
    void startSilenceCount() override { setSilence(0); }
    void stopSilenceCount() override { setSilence(-1); }
    void showProcessing(bool on) override { processing.append(on); }
    void showError(const QString& text) override { errors.append(text); }
    void showError2(const QString& text) override { errors.append(text); }
    // Counts the requests to show the panel and ignores those to hide it: on, off, on gives 2.
    void showDisconnectPanel(bool on) override { if (on) ++disconnectPanels; }
    void setDisconnectText(const QString& text) override { disconnectTexts.append(text); }
    void hideLoadingCover() override { ++coverHidden; }
    // The callback is dropped, so nothing is ever confirmed; showQuestion() does likewise and
    // shares the list.
    void showConfirmDialog(const QString& text, std::function<void()>) override { confirms.append(text); }
    void closeConfirmDialog() override {}
    void notEnoughChip(const QString& text) override { errors.append(text); }
    void showQuestion(const QString& text, std::function<void()>) override { confirms.append(text); }
    QString avatarLoadingSprite() const override { return QStringLiteral("loading"); }
    QString avatarFallbackSprite() const override { return QStringLiteral("fallback"); }
    QString builtInAvatarSprite(int index) const override { return QString::number(index); }

    // Starting and stopping pass through here as well, so a start, a move to 5 and a stop leave 0,
    // 5, -1 in the history. Writing `silence` directly would leave no trace there.
    void setSilence(double seconds)
    {
        silence = seconds;
        silenceHistory.append(seconds);
    }

    // -1 means that no count is running, the same value stopSilenceCount() sets.
    double silence = -1;
    QList<double> silenceHistory;
    QList<bool> processing;
    // Filled by showError(), showError2() and notEnoughChip() alike, in the order of the calls.
    QStringList errors;
    QStringList confirms;
    int disconnectPanels = 0;
    QStringList disconnectTexts;
    int coverHidden = 0;
};

} // namespace testsupport
