#pragma once

#include "engine/graphic.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// A one-shot spray of particles from the node's pivot, drawn by itself: each flies off in a
// random direction at a random speed, falls with gravity, shrinks or grows and fades out over
// its lifetime. Draws nothing once all are gone. A fixed seed makes a burst repeatable.
class ParticleBurst : public Cloneable<ParticleBurst, Graphic> {
public:
    static constexpr int kMaxParticles = 2000;

    struct Settings {
        int count = 24;
        double speedMin = 150, speedMax = 400;   // units per second
        double angleMin = 0, angleMax = 360;     // degrees, counter-clockwise from the right
        double gravity = 600;                    // units per second squared, pulling down
        double lifetimeMin = 0.6, lifetimeMax = 1.2;
        double sizeStart = 16, sizeEnd = 4;
        QColor colorStart = QColor(255, 220, 90);
        QColor colorEnd = QColor(255, 120, 40, 0); // its alpha is the fade
        QString sprite;                          // empty: round dots
    };

    ParticleBurst();

    Settings& settings() { return m_settings; }
    const Settings& settings() const { return m_settings; }
    void setSeed(std::uint32_t seed) { m_random.seed(seed); }
    bool burstOnEnable() const { return m_burstOnEnable; }
    void setBurstOnEnable(bool on) { m_burstOnEnable = on; }
    bool destroyWhenDone() const { return m_destroyWhenDone; }
    void setDestroyWhenDone(bool on) { m_destroyWhenDone = on; }

    // Adds `count` particles (the settings' count when negative) to whatever is still flying.
    void burst(int count = -1);
    void clear()
    {
        m_particles.clear();
        markChanged();
    }
    int aliveCount() const { return int(m_particles.size()); }
    bool isPlaying() const { return !m_particles.empty(); }

    struct Particle {
        QPointF position; // y-up, from the node's pivot
        QPointF velocity;
        double age = 0;
        double lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return m_particles; }

    void paint(QPainter& painter, const PaintContext& context) override;
    QRectF paintBounds(const QRectF& rect) const override;

protected:
    void onEnable() override;
    void update(double dt) override;

private:
    double uniform(double a, double b);

    Settings m_settings;
    std::mt19937 m_random;
    bool m_burstOnEnable = false;
    bool m_destroyWhenDone = false;
    std::vector<Particle> m_particles;
};

} // namespace engine
