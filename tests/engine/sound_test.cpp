#include "engine/sound.h"
#include "engine/sound_synth.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

using namespace engine;

namespace {

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

int warningsAbout(const QString& name)
{
    return int(g_warnings.filter(name).size());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("clips");
        writeFile(clips() + "/ding.wav", synthesizeWav(Tone{660, 60, 0.3}));
        writeFile(clips() + "/lobby_tune.wav", synthesizeWav(Tone{220, 200, 0.3}));
        writeFile(clips() + "/table_tune.wav", synthesizeWav(Tone{330, 200, 0.3}));
        sound.addSearchPath(clips());
        sound.clips().setCacheFolder(dir.filePath("cache"));
        g_warnings.clear();
        m_previousHandler = qInstallMessageHandler(collectWarnings);
    }
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    QString clips() const { return dir.filePath("clips"); }

    QTemporaryDir dir;
    Sound sound;
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(SoundTest, MissingOrUnsafeNamesAreIgnoredAndLoggedOnce)
{
    const QStringList names{"no_such_clip", "", "..", "../clips/ding", "clips/ding", "clips\\ding", "ding\n",
                            QString(200, 'a')};
    for (const QString& name : names) {
        EXPECT_FALSE(sound.play(name)) << name.toStdString();
        EXPECT_FALSE(sound.play(name));
    }
    EXPECT_EQ(sound.playCount(), 0);
    EXPECT_EQ(sound.lastPlayed(), "");
    EXPECT_FALSE(sound.backendStarted());
    EXPECT_EQ(warningsAbout("no_such_clip"), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("cache"))); // no placeholder for unknown names
}

TEST_F(SoundTest, PlaysFoundClipsAndCountsOverlappingPlays)
{
    EXPECT_FALSE(sound.backendStarted());
    for (int i = 0; i < 6; ++i) // more than one clip's voices
        EXPECT_TRUE(sound.play("ding", 0.5));
    EXPECT_EQ(sound.playCount(), 6);
    EXPECT_EQ(sound.lastPlayed(), "ding");
    EXPECT_EQ(sound.backendStarted(), sound.backendAllowed());
    EXPECT_FALSE(sound.play("no_such_clip"));
    EXPECT_EQ(sound.lastPlayed(), "ding");
    QCoreApplication::processEvents();
}

TEST_F(SoundTest, EffectsMuteBlocksPlaysButNotMusic)
{
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    sound.setEffectsMuted(true);
    EXPECT_TRUE(sound.effectsMuted());
    EXPECT_FALSE(sound.play("ding"));
    EXPECT_EQ(sound.playCount(), 0);
    EXPECT_EQ(sound.lastPlayed(), "");
    EXPECT_TRUE(sound.isMusicPlaying());

    sound.setEffectsMuted(false);
    EXPECT_TRUE(sound.play("ding"));
    EXPECT_EQ(sound.playCount(), 1);
}

TEST_F(SoundTest, MusicMuteKeepsTheChosenTuneForLater)
{
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    sound.setMusicMuted(true);
    EXPECT_TRUE(sound.musicMuted());
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_EQ(sound.currentMusic(), "lobby_tune");
    EXPECT_TRUE(sound.play("ding")); // effects go on

    EXPECT_TRUE(sound.playMusic("table_tune")); // chosen while muted, starts on unmute
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.setMusicMuted(false);
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_EQ(sound.currentMusic(), "table_tune");
}

TEST_F(SoundTest, MusicChangesStopsAndMissingTuneSilences)
{
    EXPECT_FALSE(sound.isMusicPlaying());
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    EXPECT_TRUE(sound.musicLoops());
    ASSERT_TRUE(sound.playMusic("table_tune", false));
    EXPECT_EQ(sound.currentMusic(), "table_tune");
    EXPECT_FALSE(sound.musicLoops());
    EXPECT_TRUE(sound.playMusic("table_tune", false)); // same request: keeps running
    EXPECT_TRUE(sound.isMusicPlaying());

    sound.stopMusic();
    EXPECT_EQ(sound.currentMusic(), "");
    EXPECT_FALSE(sound.isMusicPlaying());

    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    EXPECT_FALSE(sound.playMusic("")); // a screen without music
    EXPECT_FALSE(sound.isMusicPlaying());
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    EXPECT_FALSE(sound.playMusic("no_such_tune"));
    EXPECT_EQ(sound.currentMusic(), "");
    sound.setMusicMuted(true);
    sound.setMusicMuted(false);
    EXPECT_FALSE(sound.isMusicPlaying()); // nothing chosen, nothing restarts
}

TEST_F(SoundTest, VolumeIsClampedToUnitRange)
{
    const std::vector<std::pair<double, double>> cases{{0.4, 0.4}, {2, 1}, {-1, 0}, {NAN, 0}, {INFINITY, 1}};
    for (const auto& [in, out] : cases) {
        sound.setVolume(in);
        EXPECT_EQ(sound.volume(), out) << in;
    }
    EXPECT_TRUE(sound.play("ding", NAN));
}

TEST_F(SoundTest, KnownNameWithoutFileGetsASynthesisedClip)
{
    ASSERT_TRUE(sound.clips().placeholderNames().contains("button_click"));
    EXPECT_TRUE(sound.play("button_click"));
    const QString cached = dir.filePath("cache/button_click.wav");
    ASSERT_TRUE(QFileInfo::exists(cached));
    const Tone tone = toneForName(u"button_click");
    EXPECT_EQ(QFileInfo(cached).size(), kWavHeaderBytes + 2 * synthSampleCount(tone));
    EXPECT_LT(QFileInfo(cached).size(), 16 * 1024);
    EXPECT_EQ(sound.clips().resolve("button_click"), cached);
}

TEST_F(SoundTest, RealClipWinsOverPlaceholderAndCutCacheIsRedone)
{
    writeFile(clips() + "/spin.wav", synthesizeWav(Tone{500, 50, 0.2}));
    EXPECT_EQ(sound.clips().resolve("spin"), clips() + "/spin.wav");

    QDir(dir.path()).mkpath("cache");
    writeFile(dir.filePath("cache/bet.wav"), "RIFF");
    SoundClips fresh;
    fresh.setCacheFolder(dir.filePath("cache"));
    const QString path = fresh.resolve("bet");
    ASSERT_FALSE(path.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), synthesizeWav(toneForName(u"bet")));
}

TEST_F(SoundTest, UnwritableCacheLeavesPlaceholderSilent)
{
    writeFile(dir.filePath("plain"), "x");
    sound.clips().setCacheFolder(dir.filePath("plain/cache"));
    EXPECT_FALSE(sound.play("bet"));
    EXPECT_EQ(sound.playCount(), 0);
}

TEST_F(SoundTest, PlaceholderTonesDifferBetweenNames)
{
    const QStringList names = sound.clips().placeholderNames();
    ASSERT_GE(names.size(), 10);
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j) {
            const Tone a = toneForName(names[i]), b = toneForName(names[j]);
            EXPECT_TRUE(a.frequency != b.frequency || a.milliseconds != b.milliseconds)
                << names[i].toStdString() << " / " << names[j].toStdString();
        }
}

TEST_F(SoundTest, CutOrForeignFilesAreNotPlayed)
{
    const QByteArray good = synthesizeWav(Tone{440, 50, 0.3});
    QByteArray bigDeclared = good;
    qToLittleEndian<quint32>(1000000, bigDeclared.data() + 40);
    QByteArray notPcm = good;
    qToLittleEndian<quint16>(0x55, notPcm.data() + 20);
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"empty", {}},
        {"text", "not a wave file at all"},
        {"riff_junk", QByteArray("RIFF\x10\0\0\0WAVEjunk", 16)},
        {"header_only", good.left(kWavHeaderBytes)},
        {"cut_data", good.left(good.size() / 2)},
        {"declared_too_big", bigDeclared},
        {"not_pcm", notPcm},
    };
    for (const auto& [name, bytes] : cases) {
        writeFile(clips() + "/" + name + ".wav", bytes);
        EXPECT_FALSE(sound.play(name)) << name;
        EXPECT_FALSE(sound.playMusic(name)) << name;
    }
    EXPECT_EQ(sound.playCount(), 0);
    EXPECT_FALSE(sound.backendStarted());

    // A whole copy in a later folder is used instead.
    QDir(dir.path()).mkpath("more");
    writeFile(dir.filePath("more/cut_data.wav"), good);
    sound.addSearchPath(dir.filePath("more"));
    EXPECT_TRUE(sound.play("cut_data"));
}

TEST_F(SoundTest, BackendSurvivesABurstOfPlaysAndMusicChanges)
{
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sound.play(i % 2 ? "ding" : "button_click", 0.1), !sound.effectsMuted());
        EXPECT_TRUE(sound.playMusic(i % 2 ? "lobby_tune" : "table_tune"));
        sound.setMusicMuted(i % 3 == 0);
        sound.setEffectsMuted(i % 5 == 0);
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sound.setEffectsMuted(false);
    EXPECT_TRUE(sound.play("ding"));
    EXPECT_EQ(sound.lastPlayed(), "ding");
}

TEST(SoundSwitchTest, NoAudioEnvironmentKeepsTheBackendOffButTracksState)
{
    const QByteArray before = qgetenv("PORTAL_NO_AUDIO");
    qputenv("PORTAL_NO_AUDIO", "1");
    QTemporaryDir dir;
    Sound off;
    off.clips().setCacheFolder(dir.path());
    qputenv("PORTAL_NO_AUDIO", "0");
    Sound on;
    if (before.isNull())
        qunsetenv("PORTAL_NO_AUDIO");
    else
        qputenv("PORTAL_NO_AUDIO", before);

    EXPECT_FALSE(off.backendAllowed());
    EXPECT_TRUE(on.backendAllowed());
    EXPECT_TRUE(off.play("button_click"));
    EXPECT_TRUE(off.playMusic("button_click"));
    EXPECT_EQ(off.playCount(), 1);
    EXPECT_TRUE(off.isMusicPlaying());
    EXPECT_FALSE(off.backendStarted());
}

TEST(SoundInstanceTest, OneSharedInstance)
{
    EXPECT_EQ(&Sound::instance(), &Sound::instance());
}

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
    EXPECT_EQ(u32(4), quint32(wav.size() - 8));
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);     // PCM
    EXPECT_EQ(u16(22), 1);     // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(40), quint32(2 * expectedSamples));

    int peak = 0;
    for (int i = 0; i < expectedSamples; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + kWavHeaderBytes + 2 * i))));
    const double volume = std::isfinite(tone.volume) ? std::clamp(tone.volume, 0.0, 1.0) : 0.0;
    EXPECT_LE(peak, int(volume * 32767) + 1);
    if (volume > 0.1 && expectedSamples > 1000) {
        EXPECT_GT(peak, int(volume * 32767 * 0.3));
    }
    const int last = qFromLittleEndian<qint16>(d + wav.size() - 2);
    EXPECT_LE(std::abs(last), 400); // fades out, no click
}

INSTANTIATE_TEST_SUITE_P(Tones, SynthTest,
                         ::testing::Values(WavCase{{440, 200, 0.5}, 4410}, WavCase{{1000, 1, 1.0}, 22},
                                           WavCase{{440, 100000, 0.5}, 110250}, WavCase{{440, -5, 0.5}, 22},
                                           WavCase{{NAN, 50, NAN}, 1103}, WavCase{{1e9, 300, 3.0}, 6615}));

} // namespace
