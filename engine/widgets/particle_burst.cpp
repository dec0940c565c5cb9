/*
 * Simulates and draws a short-lived spray of particles. burst draws random angles, speeds and
 * lifetimes from the component's own generator, update ages and moves the particles and drops the
 * expired ones, and paint derives size and colour from each one's age. Particles live in y-up
 * coordinates round the pivot, and y is flipped only for painting and its bounds.
 */
#include "engine/widgets/particle_burst.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprites.h"

#include <QDebug>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

QColor lerp(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(lerp(a.redF(), b.redF(), t)), float(lerp(a.greenF(), b.greenF(), t)),
                            float(lerp(a.blueF(), b.blueF(), t)), float(lerp(a.alphaF(), b.alphaF(), t)));
}

bool finite(double v)
{
    return std::isfinite(v);
}

} // namespace

ParticleBurst::ParticleBurst() : m_random(QRandomGenerator::global()->generate())
{
    setRaycastTarget(false);
}

double ParticleBurst::uniform(double a, double b)
{
    if (!finite(a) || !finite(b))
        return 0;
    // Dividing by one more than the generator's maximum keeps u below 1. With u = 0.5, a range of
    // 150 to 400 gives 275. A range with a non-finite end gives 0 without using up a random
    // number.
    const double u = double(m_random()) / (double(std::mt19937::max()) + 1.0);
    return a + (b - a) * u;
}

void ParticleBurst::burst(int count)
{
    if (count < 0)
        count = m_settings.count;
    const int room = kMaxParticles - int(m_particles.size());
    // With 1990 particles alive there is room for 10 of a burst of 24.
    if (count > room) {
        qCWarning(lcEngine) << "engine: a particle burst of" << count << "is cut to" << room;
        count = std::max(0, room);
    }
    const Settings& s = m_settings;
    for (int i = 0; i < count; ++i) {
        // Each particle draws its angle, speed and lifetime in this order; changing the order
        // changes what a given seed produces.
        const double angle = uniform(s.angleMin, s.angleMax) * std::numbers::pi / 180;
        const double speed = uniform(s.speedMin, s.speedMax);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = uniform(s.lifetimeMin, s.lifetimeMax);
        // This also keeps paint from dividing by a zero lifetime.
        if (p.lifetime > 0) // a particle without a lifetime is never seen
            m_particles.push_back(p);
    }
    markChanged();
}

QRectF ParticleBurst::paintBounds(const QRectF&) const
{
    // Drawing is y-down with its origin at the node's pivot; each particle is a box round it.
    const double size = std::max({m_settings.sizeStart, m_settings.sizeEnd, 0.0});
    QRectF bounds;
    for (const Particle& p : m_particles) {
        const QRectF box(p.position.x() - size / 2, -p.position.y() - size / 2, size, size);
        bounds = bounds.isNull() ? box : bounds.united(box);
    }
    return bounds;
}

void ParticleBurst::onEnable()
{
    if (m_burstOnEnable)
        burst();
}

void ParticleBurst::update(double dt)
{
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (m_particles.empty() || !(dt > 0))
        return;
    const double gravity = finite(m_settings.gravity) ? m_settings.gravity : 0;
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position, so a step already moves at its new speed: gravity 600
        // over 0.1 s takes 60 off the upward speed first.
        p.velocity.ry() -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    markChanged();
    // Reached only in the step that ends the last particle, since an empty spray returns at the
    // top. A node still waiting for its first burst is therefore kept.
    if (m_particles.empty() && m_destroyWhenDone && node())
        node()->destroy();
}

void ParticleBurst::paint(QPainter& painter, const PaintContext& context)
{
    if (m_particles.empty())
        return;
    const Settings& s = m_settings;
    const QColor tint = finalColor(context);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Particle& p : m_particles) {
        const double t = std::clamp(p.age / p.lifetime, 0.0, 1.0);
        // Halfway through its life, a particle going from size 16 to 4 is drawn at 10.
        const double size = std::max(0.0, lerp(s.sizeStart, s.sizeEnd, t));
        const QColor c = multiply(tint, lerp(s.colorStart, s.colorEnd, t));
        if (size <= 0 || c.alphaF() <= 0.002)
            continue;
        // Drawing is y-down with its origin at the node's pivot, where the particles start.
        const QPointF at(p.position.x(), -p.position.y());
        const QRectF box(at.x() - size / 2, at.y() - size / 2, size, size);
        if (s.sprite.isEmpty()) {
            painter.setBrush(c);
            painter.drawEllipse(box);
        } else {
            // Only the alpha of the colour is applied to a sprite, through the painter's opacity;
            // the restore below undoes it.
            painter.setOpacity(c.alphaF());
            Sprites::draw(painter, box, s.sprite);
        }
    }
    painter.restore();
}

} // namespace engine
