#include "entry/effects/flying_coins.h"

#include "engine/node.h"
#include "platform/random_source.h"

namespace entry {

namespace {
// Past this many taken random names, a counter takes over: with the random ones nearly all
// taken (a burst of lines), a thousand draws for each coin would freeze the screen.
constexpr int kRandomTries = 16;
} // namespace

QString FlyingCoins::add(const QString& prefix, int index, engine::Node* coin, platform::RandomSource& random)
{
    QString name = prefix + QString::number(index);
    for (int tries = 0; contains(name); ++tries) {
        // The counter goes on from where it stopped, so no coin scans the names it gave before.
        const qint64 suffix = tries < kRandomTries ? qint64(index) + random.integer(500, 1000)
                                                   : qint64(index) + 1000 + m_spare++;
        name = prefix + QString::number(suffix);
    }
    m_coins[name] = engine::Weak<engine::Node>(coin);
    return name;
}

engine::Node* FlyingCoins::find(const QString& name) const
{
    auto it = m_coins.find(name);
    return it == m_coins.end() ? nullptr : it->second.get();
}

QStringList FlyingCoins::names() const
{
    QStringList out;
    for (const auto& [name, coin] : m_coins)
        out.append(name);
    return out;
}

} // namespace entry
