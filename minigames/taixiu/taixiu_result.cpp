/*
 * Plays the end of a round with two timed routines: one uncovers the dice after kRevealSeconds,
 * the other counts the result wait down. Outside peek mode the reveal itself shows the outcome and
 * starts the winner's pulse; in peek mode it puts the bowl on, and OpenBat, the wait's last third
 * or the end of the round takes it off. Both routines run in their own slots of the shared
 * WindowScope, so hideWait can stop the wait without touching the reveal. m_winnerGate is written
 * by the reveal and must be set before a pulse starts.
 */
#include "minigames/taixiu/taixiu_result.h"

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "minigames/common/window_scope.h"

#include <QColor>

namespace minigames::taixiu {

namespace {
constexpr double kPulseScale = 1.2;
constexpr double kPulseSeconds = 0.125;
constexpr int kPulseLoops = 1500;
// The peek-mode button's two looks: off and on.
const QColor kPeekOff(90, 90, 110);
const QColor kPeekOn(230, 170, 40);

void setActive(engine::Node* node, bool on)
{
    if (node)
        node->setActive(on);
}
bool active(const engine::Node* node)
{
    return node && node->activeSelf();
}
} // namespace

TaiXiuResult::TaiXiuResult(WindowScope& scope, int revealSlot, int waitSlot, const Parts& parts)
    : m_scope(scope), m_revealSlot(revealSlot), m_waitSlot(waitSlot), m_parts(parts)
{
    showPeekLook();
}

void TaiXiuResult::OnShowResult(const ShowResult& result)
{
    // The whole wait is kept beside the running count, because the bowl's automatic lift compares
    // the two.
    m_resultSecondsLeft = m_resultSeconds = result.waitSeconds;
    m_scope.startRoutine(m_waitSlot, ResultWaitRoutine());
    setActive(m_parts.area, true);
    m_scope.startRoutine(m_revealSlot, RevealDiceRoutine(result));
}

// The result is taken by value: the routine resumes long after the caller's message may be gone,
// and a reference would dangle.
engine::Routine TaiXiuResult::RevealDiceRoutine(ShowResult result)
{
    co_await engine::WaitSeconds{kRevealSeconds};
    for (std::size_t i = 0; i < m_parts.dice.size(); ++i) {
        engine::Node* die = m_parts.dice[i];
        if (!die)
            continue;
        if (engine::Text* face = die->getComponentInChildren<engine::Text>(true))
            face->setText(QString::number(result.dice[i]));
        die->setActive(true);
    }
    // Stored before either branch, since startPulse reads it here and, in peek mode, much later
    // from OpenBat or OnRoundGameOver.
    m_winnerGate = result.gate;
    if (m_parts.total)
        m_parts.total->setText(QString::number(result.total()) + QStringLiteral("\nđiểm"));
    if (m_peekMode) {
        setActive(m_parts.bowl, true);
        co_return;
    }
    setActive(m_parts.bowl, false);
    startPulse();
    setActive(m_parts.revealed, true);
}

engine::Routine TaiXiuResult::ResultWaitRoutine()
{
    // T shows at once, then T - 1 down to 0 a second apart with the panel shown.
    if (m_parts.waitText)
        m_parts.waitText->setText(QString::number(m_resultSecondsLeft));
    while (true) {
        co_await engine::WaitSeconds{1};
        --m_resultSecondsLeft;
        if (m_resultSecondsLeft < 0)
            co_return;
        setActive(m_parts.waitPanel, true);
        if (m_parts.waitText)
            m_parts.waitText->setText(QString::number(m_resultSecondsLeft));
        // Whole-number division: with a wait of 15 s the bowl lifts when 5 are left, with 14 s
        // when 4 are left. A bowl already dragged away is inactive, so OpenBat is not run again on
        // the following seconds.
        if (m_peekMode && m_resultSeconds / 3 >= m_resultSecondsLeft && active(m_parts.bowl))
            OpenBat();
    }
}

void TaiXiuResult::OpenBat()
{
    m_bowlClosed = false;
    setActive(m_parts.bowl, false);
    setActive(m_parts.revealed, true);
    startPulse();
}

// m_bowlClosed tells whether OpenBat has run since the last round's end. If it has not, the bowl
// goes and the pulse starts here; the flag is then set back for the next round.
void TaiXiuResult::OnRoundGameOver()
{
    if (m_peekMode && m_bowlClosed) {
        setActive(m_parts.bowl, false);
        startPulse();
    }
    m_bowlClosed = true;
    setActive(m_parts.revealed, true);
}

void TaiXiuResult::Molding()
{
    m_peekMode = !m_peekMode;
    showPeekLook();
}

void TaiXiuResult::showPeekLook()
{
    if (engine::Button* b = m_parts.peekButton)
        if (auto* image = b->node()->getComponent<engine::Image>())
            image->setColor(m_peekMode ? kPeekOn : kPeekOff);
}

void TaiXiuResult::setPeekUsable(bool on)
{
    if (m_parts.peekButton)
        m_parts.peekButton->setInteractable(on);
}

void TaiXiuResult::startPulse()
{
    engine::Node* label = m_parts.labels[m_winnerGate == kXiu ? 1 : 0];
    if (!label)
        return;
    // Kills the running pulse and puts both labels back to 1.0, so the new one does not start from
    // a half-grown label.
    stopPulse();
    engine::Weak<engine::Node> weak(label);
    m_scope.addTween(engine::tween::scale(label, kPulseScale, kPulseSeconds)
                         .loops(kPulseLoops, engine::LoopType::Yoyo)
                         .id(winnerTweenId)
                         .onComplete([weak] {
                             if (engine::Node* l = weak.get())
                                 l->setScale(1.0);
                         }));
}

void TaiXiuResult::stopPulse()
{
    engine::tween::killById(winnerTweenId);
    for (engine::Node* label : m_parts.labels)
        if (label)
            label->setScale(1.0);
}

void TaiXiuResult::hideWait()
{
    // The routine goes first: a later tick would show the panel again.
    m_scope.stopRoutine(m_waitSlot);
    setActive(m_parts.waitPanel, false);
    if (m_parts.waitText)
        m_parts.waitText->setText(QString());
    m_resultSecondsLeft = 0;
}

void TaiXiuResult::clearWait()
{
    hideWait();
    setActive(m_parts.revealed, false);
}

void TaiXiuResult::reset()
{
    // A reveal still in its delay would otherwise show the old dice in the new round. The pulse is
    // not touched here; TXControl stops it in ShowPhase.
    m_scope.stopRoutine(m_revealSlot);
    hideWait();
    setActive(m_parts.revealed, false);
    setActive(m_parts.area, false);
    for (engine::Node* die : m_parts.dice)
        setActive(die, false);
    if (m_parts.bowl && m_parts.bowlHome)
        m_parts.bowl->setWorldPosition(m_parts.bowlHome->worldPosition());
    setActive(m_parts.bowl, false);
}

} // namespace minigames::taixiu
