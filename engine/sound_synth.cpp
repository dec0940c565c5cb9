#include "engine/sound_synth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace engine {

namespace {

Tone clamped(const Tone& tone)
{
    Tone t = tone;
    t.frequency = std::isfinite(t.frequency) ? std::clamp(t.frequency, 20.0, 10000.0) : 440.0;
    t.milliseconds = std::clamp(t.milliseconds, 1, 5000);
    t.volume = std::isfinite(t.volume) ? std::clamp(t.volume, 0.0, 1.0) : 0.0;
    return t;
}

// FNV-1a over UTF-16 code units: unlike qHash it has no per-process seed.
std::uint32_t stableHash(QStringView text)
{
    std::uint32_t h = 2166136261u;
    for (QChar c : text) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

void putU16(QByteArray& out, int offset, std::uint16_t v) { qToLittleEndian(v, out.data() + offset); }
void putU32(QByteArray& out, int offset, std::uint32_t v) { qToLittleEndian(v, out.data() + offset); }

} // namespace

Tone toneForName(QStringView name)
{
    const std::uint32_t h = stableHash(name);
    Tone t;
    // Semitones from A4 keep neighbouring names on distinct, pleasant pitches.
    const int semitone = int(h % 25) - 5;
    t.frequency = 440.0 * std::pow(2.0, semitone / 12.0);
    t.milliseconds = 120 + int((h >> 8) % 121);
    t.volume = 0.45;
    return t;
}

int synthSampleCount(const Tone& tone)
{
    return int(std::lround(kSynthSampleRate * clamped(tone).milliseconds / 1000.0));
}

QByteArray synthesizeWav(const Tone& tone)
{
    const Tone t = clamped(tone);
    const int samples = synthSampleCount(t);
    const std::uint32_t dataBytes = std::uint32_t(samples) * 2;
    QByteArray out(kWavHeaderBytes + int(dataBytes), '\0');

    std::memcpy(out.data(), "RIFF", 4);
    putU32(out, 4, 36 + dataBytes);
    std::memcpy(out.data() + 8, "WAVEfmt ", 8);
    putU32(out, 16, 16);                        // fmt chunk size
    putU16(out, 20, 1);                         // PCM
    putU16(out, 22, 1);                         // mono
    putU32(out, 24, kSynthSampleRate);
    putU32(out, 28, kSynthSampleRate * 2);      // bytes per second
    putU16(out, 32, 2);                         // bytes per frame
    putU16(out, 34, 16);                        // bits per sample
    std::memcpy(out.data() + 36, "data", 4);
    putU32(out, 40, dataBytes);

    // A few milliseconds of attack and a squared decay to zero avoid clicks at both ends.
    const double attack = std::min(0.005 * kSynthSampleRate, samples / 2.0);
    for (int i = 0; i < samples; ++i) {
        const double rise = attack > 0 ? std::min(1.0, i / attack) : 1.0;
        const double left = 1.0 - double(i) / samples;
        const double wave = std::sin(2 * std::numbers::pi * t.frequency * i / kSynthSampleRate);
        const auto value = std::int16_t(std::lround(wave * rise * left * left * t.volume * 32767));
        qToLittleEndian(value, out.data() + kWavHeaderBytes + 2 * i);
    }
    return out;
}

} // namespace engine
