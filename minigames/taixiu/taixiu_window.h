#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "minigames/common/seconds_countdown.h"
#include "minigames/common/window_balance.h"
#include "minigames/common/window_note.h"
#include "minigames/common/window_scope.h"
#include "minigames/taixiu/taixiu_bets.h"
#include "minigames/taixiu/taixiu_chat.h"
#include "minigames/taixiu/taixiu_messages.h"
#include "minigames/taixiu/taixiu_result.h"

#include <QColor>
#include <QString>

#include <array>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace minigames::taixiu {

// The Tài xỉu window's controller. While shown it follows the round through the feed: the
// session, the phase with its caption and count-down, the bettors and pots of both gates,
// the player's bets (TaiXiuBets), the result under the bowl and the payout (TaiXiuResult), the
// balance and the chat; hidden, it holds nothing of the round.
class TXControl : public engine::Component {
public:
    // The texts by role.
    enum TextRole {
        kCountdown,
        kBettorsTai,
        kBettorsXiu,
        kPotTai,
        kPotXiu,
        kSession,
        kCaption,
        kBalance,
        kNote,
        kTextRoles,
    };
    // The routines' slots of the window's scope.
    enum Slot { kCountdownSlot, kBalanceSlot, kRevealSlot, kChatSlot, kResultWaitSlot, kNoteSlot };
    // The caption's and count-down's colours: at rest, the bet phase's last 20 s, its last 10 s.
    static inline const std::array<QColor, 3> colorTextTime{QColor(255, 233, 255), QColor(255, 233, 0),
                                                            QColor(255, 0, 18)};
    static constexpr double kPayoutNoteSeconds = 3;

    struct Parts {
        std::array<engine::Text*, kTextRoles> txts{};
        engine::Node* note = nullptr; // the pill the note lies on
        TaiXiuBets::Parts bets;
        TaiXiuResult::Parts result;
        TaiXiuChat::Parts chat;
    };

    static TXControl* instance();
    explicit TXControl(const Parts& parts);

    static constexpr double kCloseSeconds = 0.3;

    // Bound to the close button: stops following the round and shrinks the window away.
    void Close();
    // The gate buttons, the keypad's keys and the amount buttons.
    void OpenVirtualKeyBoard(int key) { m_bets.OpenVirtualKeyBoard(key, m_phase); }
    // Called by the bowl when it is dragged out of its area.
    void OpenBat() { m_result.OpenBat(); }
    void Molding() { m_result.Molding(); }
    TaiXiuChat& chat() { return m_chat; }

    const QString& phase() const { return m_phase; }
    qint64 ownBet(int gate) const { return m_bets.board().confirmed(gate == kXiu ? kXiu : kTai); }
    qint64 ownBetTotal() const { return m_bets.board().confirmedTotal(); }
    qint64 balance() const { return m_balance.value(); }
    const TaiXiuBets& bets() const { return m_bets; }
    const TaiXiuResult& result() const { return m_result; }
    int secondsLeft() const { return m_countdown.secondsLeft(); }
    const WindowScope& scope() const { return m_scope; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void EnterGame();
    void OnEnterReply(const EnterState& state);
    void onRound(const RoundMessage& message);
    void OnDivideChipRound(const DivideChip& message);
    void OnRoundGameOver();
    void ShowPhase(const QString& phase);
    void StartCountdown(int seconds);
    void ResetRoundView();
    void setText(TextRole role, const QString& text);
    void setTimeColor(int index);
    void leave();
    void exitRound();

    Parts m_parts;
    WindowScope m_scope{this};
    SecondsCountdown m_countdown;
    WindowNote m_note;
    WindowBalance m_balance;
    TaiXiuBets m_bets;
    TaiXiuResult m_result;
    TaiXiuChat m_chat;
    QString m_phase;
    bool m_betPhase = false;
    bool m_entered = false;
    engine::Tween m_closing;
};

// Builds the window under the mini-game layer, with the round feed on the layer.
engine::Node* buildTaiXiuWindow(engine::Node& layer, const QString& name, const QString& title, QPointF place);

} // namespace minigames::taixiu
