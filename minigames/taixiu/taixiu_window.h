#pragma once

#include "engine/component.h"
#include "engine/tween.h"
#include "minigames/common/seconds_countdown.h"
#include "minigames/common/window_scope.h"
#include "minigames/taixiu/taixiu_messages.h"

#include <QColor>
#include <QString>

#include <array>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace minigames::taixiu {

// The Tài xỉu window's controller. While shown it follows the round through the feed and
// shows the session, the phase with its caption and count-down, the bettors and pots of both
// gates, the player's own bets and the result's dice; hidden, it holds nothing of the round.
class TXControl : public engine::Component {
public:
    // The texts by role.
    enum TextRole {
        kOwnTai,
        kOwnXiu,
        kCountdown,
        kBettorsTai,
        kBettorsXiu,
        kPotTai,
        kPotXiu,
        kSession,
        kCaption,
        kTotal,
        kTextRoles,
    };
    // The caption's and count-down's colours: at rest, the bet phase's last 20 s, its last 10 s.
    static inline const std::array<QColor, 3> colorTextTime{QColor(255, 233, 255), QColor(255, 233, 0),
                                                            QColor(255, 0, 18)};

    struct Parts {
        std::array<engine::Text*, kTextRoles> txts{};
        std::array<engine::Node*, 3> dice{};
        engine::Node* result = nullptr; // the dice and their total
    };

    static TXControl* instance();
    explicit TXControl(const Parts& parts);

    static constexpr double kCloseSeconds = 0.3;

    // Bound to the close button: stops following the round and shrinks the window away.
    void Close();

    const QString& phase() const { return m_phase; }
    qint64 ownBet(int gate) const { return (gate == kXiu) ? m_ownBets[kXiu] : m_ownBets[kTai]; }
    qint64 ownBetTotal() const { return m_ownBetTotal; }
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
    void ShowPhase(const QString& phase);
    void StartCountdown(int seconds);
    void ResetRoundView();
    void showResult(const ShowResult& result);
    void setText(TextRole role, const QString& text);
    void setTimeColor(int index);
    void leave();

    Parts m_parts;
    WindowScope m_scope{this};
    SecondsCountdown m_countdown;
    QString m_phase;
    bool m_betPhase = false;
    bool m_entered = false;
    qint64 m_ownBets[2] = {0, 0};
    qint64 m_ownBetTotal = 0;
    engine::Tween m_closing;
};

// Builds the window under the mini-game layer, with the round feed on the layer.
engine::Node* buildTaiXiuWindow(engine::Node& layer, const QString& name, const QString& title, QPointF place);

} // namespace minigames::taixiu
