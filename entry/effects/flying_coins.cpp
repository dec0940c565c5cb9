#include "entry/effects/flying_coins.h"

#include "engine/node.h"
#include "platform/random_source.h"

namespace entry {

namespace {
// Past this many taken random names, a counter that cannot collide takes over.
constexpr int kRandomTries = 1000;
} // namespace

QString FlyingCoins::add(const QString& prefix, int index, engine::Node* coin, platform::RandomSource& random)
{
    QString name = prefix + QString::number(index);
    for (int tries = 0; contains(name); ++tries) {
        const qint64 suffix = tries < kRandomTries ? qint64(index) + random.integer(500, 1000)
                                                   : qint64(index) + 1000 + tries;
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
