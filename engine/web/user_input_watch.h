#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace engine {

// Notes when the player last clicked, touched or pressed a key that follows a link (Enter,
// Space) on a web view, so that a navigation the player started can be told from one a script
// started: scripts cannot make input events.
// Watches the view and every widget the browser puts inside it later (the page's own input
// widget comes with the page).
class UserInputWatch : public QObject {
public:
    // How long after the player's input a navigation still counts as the player's.
    static constexpr qint64 kWindowMs = 1000;

    explicit UserInputWatch(QWidget* view);

    bool recent() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);

    QElapsedTimer m_lastInput; // invalid until the first input
};

} // namespace engine
