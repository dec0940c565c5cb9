/*
 * Synthesises ordinary and out-of-range tones and reads the WAV bytes back: header fields, sample
 * count, loudness and the fade at the end. Each WavCase pairs a tone with the number of samples it
 * should give at 22050 a second.
 */
#include "engine/sound_synth.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

struct WavCase {
    Tone tone;
    int expectedSamples;
};

class SynthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(SynthTest, WritesAValidPcmWav)
{
    const auto& [tone, expectedSamples] = GetParam();
    const QByteArray wav = synthesizeWav(tone);
    ASSERT_EQ(wav.size(), kWavHeaderBytes + 2 * expectedSamples);
    const char* d = wav.constData();
    auto u16 = [d](int at) { return qFromLittleEndian<quint16>(d + at); };
    auto u32 = [d](int at) { return qFromLittleEndian<quint32>(d + at); };
    EXPECT_EQ(wav.left(4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    EXPECT_EQ(u32(4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);     // PCM
    EXPECT_EQ(u16(22), 1);     // mono
    EXPECT_EQ(u32(24), 22050u);
    // Bytes a second: 22050 samples of 2 bytes in one channel.
    EXPECT_EQ(u32(28), 44100u);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(40), quint32(2 * expectedSamples));

    int peak = 0;
    for (int i = 0; i < expectedSamples; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + kWavHeaderBytes + 2 * i))));
    // Repeats the rule for odd volumes: NaN gives silence, and 3.0 counts as 1.0.
    const double volume = std::isfinite(tone.volume) ? std::clamp(tone.volume, 0.0, 1.0) : 0.0;
    EXPECT_LE(peak, int(volume * 32767) + 1);
    // A very short or quiet tone may never come near its full level, so only longer, audible ones
    // need to reach 30 percent of it.
    if (volume > 0.1 && expectedSamples > 1000) {
        EXPECT_GT(peak, int(volume * 32767 * 0.3));
    }
    const int last = qFromLittleEndian<qint16>(d + wav.size() - 2);
    EXPECT_LE(std::abs(last), 400); // fades out, no click
}

// 200 ms give 4410 samples. -5 ms is raised to 1 ms (22 samples), 100000 ms is cut to 5 s
// (110250), and 50 ms make 1102.5, rounded up to 1103.
INSTANTIATE_TEST_SUITE_P(Tones, SynthTest,
                         ::testing::Values(WavCase{{440, 200, 0.5}, 4410}, WavCase{{1000, 1, 1.0}, 22},
                                           WavCase{{440, 100000, 0.5}, 110250}, WavCase{{440, -5, 0.5}, 22},
                                           WavCase{{NAN, 50, NAN}, 1103}, WavCase{{1e9, 300, 3.0}, 6615}));

} // namespace
