#pragma once

#include <QByteArray>
#include <QStringView>

namespace engine {

// Stand-in clips for sounds the repository does not ship: a short decaying beep written as
// a PCM 16-bit mono WAV.
struct Tone {
    double frequency = 440;  // Hz, kept within 20..10000
    int milliseconds = 180;  // kept within 1..5000
    double volume = 0.5;     // peak, 0..1
};

constexpr int kSynthSampleRate = 22050;
constexpr int kWavHeaderBytes = 44;

// A tone that stays the same for a name across runs and builds, so cached files stay valid.
Tone toneForName(QStringView name);

int synthSampleCount(const Tone& tone);
QByteArray synthesizeWav(const Tone& tone);

} // namespace engine
