/*
 * Flies copies of a coin template across the overlay and counts numbers up in labels, both as
 * routines on the engine. flyCoins checks its input and starts one routine per effect; that
 * routine spawns coins at intervals, registers each in m_flyingCoins and gives it a tween whose
 * end shrinks and destroys it. When the last coin is launched, the routine starts cleanUp, which
 * later calls delCoins for whatever is left. Coins, containers and labels may be destroyed between
 * two steps, so routines and callbacks hold them weakly and look again after each wait.
 */
#include "entry/effects/coin_effects.h"

#include "core/ui/count_up.h"
#include "core/net/log_hook.h"
#include "engine/engine.h"
#include "engine/single_live.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"
#include "entry/effects/coin_jump.h"
#include "entry/openers/shell_front.h"
#include "entry/shell_log.h"
#include "platform/services.h"

#include <QDebug>
#include <cmath>

namespace entry {

namespace {

engine::SingleLive<CoinEffects, engine::Newcomer::LivesUnregistered> s_live;

const QString kVolcano = QStringLiteral("volcano");
const QString kFireWorks = QStringLiteral("fireWorks");
const QString kLine = QStringLiteral("line");
// Must stay part of the suffix spawnCoin gives its copies, since sweepCopies finds them by it.
const QString kCloneMark = QStringLiteral("Clone");

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

CoinEffects* CoinEffects::instance()
{
    return s_live.get();
}

void CoinEffects::awake()
{
    s_live.claim(this);
}

void CoinEffects::onDestroy()
{
    s_live.release(this);
}

void CoinEffects::flyCoins(const QString& kind, int count, QPointF start, QPointF end, float, double delay,
                           engine::Node* container)
{
    // An unknown kind leaves before anything is logged or raised.
    if (kind != kVolcano && kind != kFireWorks && kind != kLine)
        return;
    engine::Engine* e = engine();
    if (!e)
        return;
    if (!finite(start) || !finite(end)) {
        qCWarning(lcShell) << "coins: a point off the screen's numbers, nothing flies" << start << end;
        return;
    }
    // A count of -5 becomes 0 and 500 becomes 200. With 0 the effect still runs, launches nothing
    // and ends in cleanUp.
    if (count < 0 || count > kMaxCoins) {
        qCWarning(lcShell) << "coins: count" << count << "cut to the range 0 to" << kMaxCoins;
        count = count < 0 ? 0 : kMaxCoins;
    }
    // Only "line" uses the delay; a negative or non-finite one means no wait.
    if (!std::isfinite(delay) || delay < 0)
        delay = 0;
    raiseShellOver(m_coin.get());
    if (kind == kVolcano)
        e->routines().start(this, volcano(count, start));
    else if (kind == kFireWorks)
        e->routines().start(this, fireWorks(count, start));
    else
        e->routines().start(this, line(count, start, end, delay, container != nullptr, engine::Weak<engine::Node>(container)));
}

engine::Node* CoinEffects::spawnCoin(QPointF start)
{
    engine::Node* coin = m_coin.get();
    // Copies are placed under the template's parent, so without one there is nowhere to put them.
    // The effects take null as the sign to stop launching.
    if (!coin || !coin->parent() || coin->isDestroying())
        return nullptr;
    std::unique_ptr<engine::Node> copy = coin->clone();
    copy->setName(coin->name() + QStringLiteral("(Clone)"));
    engine::Node* placed = coin->parent()->addChild(std::move(copy));
    // The copy is switched on explicitly, so the template itself may stay hidden.
    placed->setActive(true);
    placed->setPosition(start);
    return placed;
}

QString CoinEffects::registerCoin(const QString& prefix, int index, engine::Node* coin)
{
    return m_flyingCoins.add(prefix, index, coin, platform::services().random());
}

void CoinEffects::endCoin(engine::Node* coin)
{
    // Accepts null, so callbacks can pass on whatever their weak handle still yields.
    if (coin && !coin->isDestroying())
        coin->destroy();
}

void CoinEffects::shrinkAndEnd(engine::Weak<engine::Node> coin, double shrinkSeconds, double after)
{
    engine::Node* c = coin.get();
    if (!c)
        return;
    engine::tween::scale(c, 0.25, shrinkSeconds).onComplete([coin, after] {
        engine::Node* n = coin.get();
        if (!n)
            return;
        // The pause runs on the coin's engine, and the coin is looked up once more when it ends.
        // With no pause, or no engine to time it, the coin ends at once.
        if (after > 0 && n->engine())
            n->engine()->delay(n, after, [coin] { endCoin(coin.get()); });
        else
            endCoin(n);
    });
}

engine::Routine CoinEffects::volcano(int count, QPointF start)
{
    co_await engine::WaitSeconds{0.5};
    platform::RandomSource& random = platform::services().random();
    for (int i = 0; i < count; ++i) {
        engine::Node* coin = spawnCoin(start);
        if (!coin)
            break;
        // For a start at (0, 0) the target lies between -400 and 400 in x and between -400 and
        // -100 in y.
        const QPointF target(random.real(start.x() - 400, start.x() + 400), random.real(start.y() - 400, start.y() - 100));
        registerCoin(QStringLiteral("vol"), i, coin);
        engine::Weak<engine::Node> handle(coin);
        jump(coin, target, 400, 1, 1.0)
            .ease(engine::Ease::OutCubic)
            .id(QStringLiteral("vol") + QString::number(i))
            .onComplete([handle] { shrinkAndEnd(handle, 0.1, 0); });
        // Coins leave one by one: 20 of them take about a second.
        co_await engine::WaitSeconds{0.05};
    }
    // Started as a routine of its own, so its five seconds count from the last launch, not from
    // the call to flyCoins. It also runs when the loop broke off early.
    engine()->routines().start(this, cleanUp());
}

engine::Routine CoinEffects::fireWorks(int count, QPointF start)
{
    constexpr double kRadius = 500;
    platform::RandomSource& random = platform::services().random();
    // Twice the count is launched: a count of 10 gives 20 coins.
    for (int i = 0; i < 2 * count; ++i) {
        engine::Node* coin = spawnCoin(start);
        if (!coin)
            break;
        // The whole degrees are taken as radians, which scatters the ring unevenly.
        const double angle = random.integer(0, 360);
        const QPointF offset(std::cos(angle) * kRadius, std::sin(angle) * kRadius);
        registerCoin(QStringLiteral("fire"), i, coin);
        engine::Weak<engine::Node> handle(coin);
        // Each coin flies 0.1 seconds longer than the one before: coin 0 takes 0.5 seconds, coin
        // 10 takes 1.5.
        engine::tween::move(coin, start + offset, 0.5 + 0.1 * i)
            .ease(engine::Ease::OutCubic)
            .id(QStringLiteral("fire") + QString::number(i))
            .onComplete([handle] { shrinkAndEnd(handle, 0.25, 0); });
        // The only pause in the loop. With a count of 10, coins 0 to 10 start together and 11 to
        // 19 follow half a second later.
        if (i == count)
            co_await engine::WaitSeconds{0.5};
    }
    engine()->routines().start(this, cleanUp());
}

engine::Routine CoinEffects::line(int count, QPointF start, QPointF end, double delay, bool hasContainer,
                                  engine::Weak<engine::Node> container)
{
    co_await engine::WaitSeconds{delay};
    // hasContainer records that one was asked for, while the weak handle tells whether it still
    // exists. If it has gone, the coins fly beside the template.
    if (hasContainer && container)
        container->setActive(true);
    platform::RandomSource& random = platform::services().random();
    for (int i = 0; i < count; ++i) {
        engine::Node* coin = spawnCoin(start);
        if (!coin)
            break;
        if (hasContainer && container)
            coin->setParent(container.get(), true);
        const QPointF scatter(random.integer(-50, 50), random.integer(-50, 50));
        // Set again after the change of parent, so that `start` is the position under the new
        // parent.
        coin->setPosition(start);
        // The registered name doubles as the tween's id, by which delCoins can stop the flight.
        const QString name = registerCoin(kLine, i, coin);
        engine::Weak<engine::Node> handle(coin);
        engine::tween::move(coin, end + scatter, 0.5)
            .ease(engine::Ease::OutCubic)
            .id(name)
            .onComplete([handle] { shrinkAndEnd(handle, 0.1, 0.1); });
        // A flight lasts 0.5 seconds and coins leave 0.05 apart, so about ten are in the air at
        // once.
        co_await engine::WaitSeconds{0.05};
    }
    // The last coins are still on their way inside the container and vanish with it.
    if (hasContainer && container)
        container->setActive(false);
    engine()->routines().start(this, cleanUp());
}

engine::Routine CoinEffects::cleanUp()
{
    co_await engine::WaitSeconds{kCleanUpSeconds};
    // Clears the whole register, whichever effect launched the coins.
    delCoins(nullptr);
}

void CoinEffects::delCoins(engine::Node* container)
{
    // With nothing registered the sweep for stray copies is skipped too.
    if (m_flyingCoins.empty())
        return;
    for (const QString& name : m_flyingCoins.names()) {
        engine::Node* coin = m_flyingCoins.find(name);
        if (!coin || coin->isDestroying())
            continue;
        engine::tween::killById(name);
        // Its own tweens too: a finishing flight must not end the coin a second time.
        engine::tween::kill(coin);
        if (container)
            coin->setParent(container, true);
        engine::Weak<engine::Node> handle(coin);
        // Destruction waits a moment, so no coin is destroyed while the loop still walks the
        // names. The weak handle covers a coin that ends sooner.
        if (coin->engine())
            coin->engine()->delay(coin, 0.01, [handle] { endCoin(handle.get()); });
    }
    m_flyingCoins.clear();
    if (Utils::LogOn())
        Utils::Log(QStringLiteral("LIST : ") + QString::number(m_flyingCoins.size()), QStringLiteral("red"));
    // Ends copies still beside the template at once, and their delayed end then finds nothing to
    // do. Coins moved into a container are no longer siblings and go by the delay.
    sweepCopies();
}

void CoinEffects::sweepCopies()
{
    engine::Node* coin = m_coin.get();
    engine::Node* parent = coin ? coin->parent() : nullptr;
    if (!parent)
        return;
    // Walks backwards, so a child removed on the way cannot shift those still to be visited. The
    // template is spared by pointer, whatever its name.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::Node* child = parent->child(i);
        if (child && child != coin && child->name().contains(kCloneMark))
            endCoin(child);
    }
}

void CoinEffects::TweenNum(engine::Text* label, qint64 first, qint64 second, double duration, double scale,
                           double delay)
{
    engine::Engine* e = engine();
    if (!e || !label)
        return;
    // The id replaces the previous one without stopping that routine, so an earlier count runs on.
    m_numberRoutine = e->routines().start(this, numberCount(engine::Weak<engine::Text>(label), first, second, duration,
                                                            scale, delay));
}

engine::Routine CoinEffects::numberCount(engine::Weak<engine::Text> label, qint64 first, qint64 second,
                                         double duration, double scale, double delay)
{
    co_await Utils::CountUpRoutine(label.get(), first, second, duration, scale, delay);
    // The label may have been destroyed during the count, so it is fetched anew. Leftover tweens
    // are stopped before the scale returns to 1, or they could change it again.
    if (engine::Text* text = label.get()) {
        engine::tween::kill(text->node());
        text->node()->setScale(1);
    }
}

void CoinEffects::StopTweenNum()
{
    if (engine::Engine* e = engine())
        e->routines().stop(m_numberRoutine);
    m_numberRoutine = 0;
}

bool CoinEffects::isCounting() const
{
    engine::Engine* e = engine();
    // The id is not cleared when a count ends by itself, so a non-zero id alone does not prove
    // that one is running.
    return e && m_numberRoutine != 0 && e->routines().isRunning(m_numberRoutine);
}

} // namespace entry
