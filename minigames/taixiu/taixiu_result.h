#pragma once

#include "engine/routine.h"
#include "minigames/taixiu/taixiu_messages.h"

#include <QString>

#include <array>

namespace engine {
class Button;
class Node;
class Text;
} // namespace engine

namespace minigames {
class WindowScope;
}

namespace minigames::taixiu {

// The end of a Tài xỉu round in the window: the dice shown a moment after the result, either
// at once or, in peek mode, under the bowl that the player drags away (or that lifts by itself
// when a third of the wait is left); the result wait counted down; the winner's label pulsing
// until the next round begins.
class TaiXiuResult {
public:
    static constexpr double kRevealSeconds = 1.333333;
    static inline const QString winnerTweenId = QStringLiteral("idTweenSlace");

    struct Parts {
        std::array<engine::Node*, 3> dice{};       // each with a "Face" text
        engine::Node* area = nullptr;              // the dice's area, shown when a result comes
        engine::Node* revealed = nullptr;          // shown once the dice are uncovered
        engine::Text* total = nullptr;             // the dice's sum, then "điểm"
        std::array<engine::Node*, 2> labels{};     // the gate labels of Tài and Xỉu
        engine::Node* bowl = nullptr;              // covers the dice in peek mode
        engine::Node* bowlHome = nullptr;          // where the bowl rests
        engine::Node* waitPanel = nullptr;         // the result wait
        engine::Text* waitText = nullptr;
        engine::Button* peekButton = nullptr;
    };

    TaiXiuResult(WindowScope& scope, int revealSlot, int waitSlot, const Parts& parts);

    void OnShowResult(const ShowResult& result);
    // The end of the round: the dice uncovered at the latest now.
    void OnRoundGameOver();
    // Lifts the bowl: the dice uncovered, the winner pulsing.
    void OpenBat();
    // Bound to the peek-mode button.
    void Molding();
    // The peek-mode button may be pressed (before betting closes) or not.
    void setPeekUsable(bool on);
    // A new round: no dice, no bowl, no wait; the pulse stops.
    void reset();
    void stopPulse();
    // Betting opens or closes: the last result's wait and uncovered dice go.
    void clearWait();

    bool peekMode() const { return m_peekMode; }
    bool bowlClosed() const { return m_bowlClosed; }
    int winnerGate() const { return m_winnerGate; }
    int resultSecondsLeft() const { return m_resultSecondsLeft; }

private:
    engine::Routine RevealDiceRoutine(ShowResult result);
    engine::Routine ResultWaitRoutine();
    void startPulse();
    void hideWait();
    void showPeekLook();

    WindowScope& m_scope;
    int m_revealSlot;
    int m_waitSlot;
    Parts m_parts;
    bool m_peekMode = false;
    bool m_bowlClosed = true;
    int m_winnerGate = kTai;
    int m_resultSecondsLeft = 0;
    int m_resultSeconds = 0;
};

} // namespace minigames::taixiu
