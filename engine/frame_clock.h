#pragma once

#include <cstdint>

namespace engine {

// Time as the frame loop sees it. The application advances it with real elapsed time; tests
// advance it by hand, so a test stepping 0.25 s sees exactly the state at 0.25 s.
class FrameClock {
public:
    // Float sums drift (ten steps of 0.1 are not 1.0); waits compare with this tolerance.
    static constexpr double kEpsilon = 1e-6;

    double time() const { return m_time; }
    double deltaTime() const { return m_delta; }
    double unscaledTime() const { return m_unscaledTime; }
    double unscaledDeltaTime() const { return m_unscaledDelta; }
    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale) { m_timeScale = scale < 0 ? 0 : scale; }
    std::uint64_t frameCount() const { return m_frame; }

    void advance(double unscaledDelta)
    {
        if (unscaledDelta < 0)
            unscaledDelta = 0;
        m_unscaledDelta = unscaledDelta;
        m_delta = unscaledDelta * m_timeScale;
        m_unscaledTime += m_unscaledDelta;
        m_time += m_delta;
        ++m_frame;
    }

private:
    double m_time = 0;
    double m_delta = 0;
    double m_unscaledTime = 0;
    double m_unscaledDelta = 0;
    double m_timeScale = 1;
    std::uint64_t m_frame = 0;
};

} // namespace engine
