/*
 * Picks the frame from the total time played instead of counting updates, so a slow update skips
 * frames and keeps the pace. play resets the clock, update advances it, and show puts the chosen
 * name on the node's Image.
 */
#include "engine/widgets/sprite_animation.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/widgets/image.h"

#include <QDebug>
#include <cmath>

namespace engine {

void SpriteAnimation::setFrames(const QStringList& frames)
{
    m_frames = frames;
    if (m_frame >= m_frames.size())
        m_frame = 0;
}

void SpriteAnimation::play()
{
    m_time = 0;
    // Set before show, which clears it again when the node has no Image.
    m_playing = !m_frames.isEmpty();
    show(0);
}

void SpriteAnimation::stop()
{
    m_playing = false;
}

void SpriteAnimation::show(int frame)
{
    if (frame < 0 || frame >= m_frames.size())
        return;
    m_frame = frame;
    Image* image = node() ? node()->getComponent<Image>() : nullptr;
    if (!image) {
        qCWarning(lcEngine) << "engine: a sprite animation has no image to show on" << (node() ? node()->name() : QString());
        m_playing = false;
        return;
    }
    image->setSprite(m_frames[frame]);
}

void SpriteAnimation::onEnable()
{
    if (m_playOnEnable)
        play();
}

void SpriteAnimation::update(double dt)
{
    if (!m_playing || m_frames.isEmpty() || !(m_fps > 0) || !std::isfinite(m_fps) || !(dt > 0))
        return;
    m_time += dt;
    const double count = double(m_frames.size());
    double index = std::floor(m_time * m_fps + 1e-9); // ten steps of 0.1 s are one second
    if (m_loop) {
        index = std::fmod(index, count);
        // Three frames at 10 per second wrap at 0.3 s: a time of 0.35 becomes 0.05.
        m_time = std::fmod(m_time, count / m_fps); // keeps the sum small on long loops
    } else if (index >= count) {
        show(int(count) - 1);
        // Cleared before the event, so a callback may call play again.
        m_playing = false;
        m_onComplete.raise();
        return;
    }
    show(int(index));
}

} // namespace engine
