#pragma once

#include "engine/component.h"
#include "engine/event.h"

#include <QStringList>
#include <functional>

namespace engine {

class Image;

// Flip-book: shows its sprite names one after another on the Image of its node, at a fixed
// rate, looping or once. It starts over each time it is enabled unless told not to.
class SpriteAnimation : public Cloneable<SpriteAnimation> {
public:
    SpriteAnimation() = default;
    SpriteAnimation(QStringList frames, double framesPerSecond, bool loop = true)
        : m_frames(std::move(frames)), m_fps(framesPerSecond), m_loop(loop)
    {
    }

    const QStringList& frames() const { return m_frames; }
    void setFrames(const QStringList& frames);
    double framesPerSecond() const { return m_fps; }
    void setFramesPerSecond(double fps) { m_fps = fps; }
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    bool playOnEnable() const { return m_playOnEnable; }
    void setPlayOnEnable(bool on) { m_playOnEnable = on; }

    void play();  // from the first frame
    void stop();  // stays on the current frame
    bool isPlaying() const { return m_playing; }
    int currentFrame() const { return m_frame; }
    // Run once when an animation that does not loop shows its last frame to the end.
    void addOnComplete(std::function<void()> callback) { m_onComplete.subscribe(std::move(callback)); }
    void clearOnComplete() { m_onComplete.clear(); }

protected:
    void onEnable() override;
    void update(double dt) override;

private:
    void show(int frame);

    QStringList m_frames;
    double m_fps = 10;
    bool m_loop = true;
    bool m_playOnEnable = true;
    bool m_playing = false;
    double m_time = 0;
    int m_frame = 0;
    Event<> m_onComplete;
};

} // namespace engine
