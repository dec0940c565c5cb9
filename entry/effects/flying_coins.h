#pragma once

#include "engine/object.h"

#include <QString>
#include <QStringList>
#include <map>

namespace engine {
class Node;
}

namespace platform {
class RandomSource;
}

namespace entry {

// The coins in flight by registered name ("vol3", "fire12", "line0", ...), so that a screen
// can clear them at once. A coin that has already ended keeps its name until the next clear.
class FlyingCoins {
public:
    // Registers the coin under prefix + index; when that name is taken, under prefix +
    // (index + a random number from 500 to 999) until one is free. Returns the name used.
    QString add(const QString& prefix, int index, engine::Node* coin, platform::RandomSource& random);

    // The coin of a name; null when the name is unknown or the coin is gone.
    engine::Node* find(const QString& name) const;
    bool contains(const QString& name) const { return m_coins.count(name) > 0; }
    QStringList names() const;
    int size() const { return int(m_coins.size()); }
    bool empty() const { return m_coins.empty(); }
    void clear()
    {
        m_coins.clear();
        m_spare = 0;
    }

private:
    std::map<QString, engine::Weak<engine::Node>> m_coins;
    qint64 m_spare = 0; // the next number of the counter past the random names
};

} // namespace entry
