#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/routine_runner.h"
#include "entry/effects/flying_coins.h"

#include <QPointF>
#include <QString>
#include <QtGlobal>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace entry {

// The shell's flying chips and number counter. Lives on the overlay node that holds the coin
// template; every flying coin is a copy of the template beside it (or moved into a screen's
// container). Positions are anchored positions in the overlay, in its units.
class CoinEffects : public engine::Component {
public:
    // Above this a count is cut down (a coin is a node; thousands would stall a frame).
    static constexpr int kMaxCoins = 200;
    // Coins left over are cleared this long after each effect starts.
    static constexpr double kCleanUpSeconds = 5;

    static CoinEffects* instance();

    explicit CoinEffects(engine::Node* coinTemplate = nullptr) : m_coin(coinTemplate) {}

    engine::Node* coin() const { return m_coin.get(); }
    void setCoin(engine::Node* coinTemplate) { m_coin = coinTemplate; }
    const FlyingCoins& flyingCoins() const { return m_flyingCoins; }

    // "volcano" (a burst jumping up from `start`), "fireWorks" (a ring flying outward) or
    // "line" (a stream from `start` to `end`, inside `container` when one is given); any
    // other kind does nothing. `unused` is kept for the callers' argument order.
    void flyCoins(const QString& kind, int count, QPointF start, QPointF end, float unused, double delay,
                  engine::Node* container);
    // Clears every coin in flight; with a container the coins are moved into it first.
    void delCoins(engine::Node* container = nullptr);

    // Counts the label from `first` to `second` while it swells to `scale` (see
    // Utils::CountUpRoutine); only the last one started is kept for StopTweenNum.
    void TweenNum(engine::Text* label, qint64 first, qint64 second, double duration, double scale, double delay);
    void StopTweenNum();
    bool isCounting() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine volcano(int count, QPointF start);
    engine::Routine fireWorks(int count, QPointF start);
    engine::Routine line(int count, QPointF start, QPointF end, double delay, bool hasContainer,
                         engine::Weak<engine::Node> container);
    engine::Routine cleanUp();
    engine::Routine numberCount(engine::Weak<engine::Text> label, qint64 first, qint64 second, double duration,
                                double scale, double delay);

    // A copy of the template beside it, active, at `start`; null without a template.
    engine::Node* spawnCoin(QPointF start);
    QString registerCoin(const QString& prefix, int index, engine::Node* coin);
    // Shrinks the coin to a quarter, then ends it `after` seconds later.
    static void shrinkAndEnd(engine::Weak<engine::Node> coin, double shrinkSeconds, double after);
    // The one way a coin ends: each coin is destroyed once, whoever asks first.
    static void endCoin(engine::Node* coin);
    void sweepCopies();

    engine::Weak<engine::Node> m_coin;
    FlyingCoins m_flyingCoins;
    engine::RoutineId m_numberRoutine = 0;
};

} // namespace entry
