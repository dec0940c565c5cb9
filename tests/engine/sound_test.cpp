/*
 * Follows a sound from the lookup of its clip through Sound down to the thread of SoundBackend.
 * Sound checks names and files and keeps counts, mutes, volume and the chosen tune on the caller's
 * side, so those can be asserted at once; what the sound thread does shows later, as warnings that
 * arrive while the event loop runs. A message handler gathers those warnings under a lock, and
 * HangGuard bounds the tests that wait for the thread or might be stuck behind it. The start hold,
 * the module file and the environment switch are shared by the whole process, so the tests that
 * change them put them back.
 */
#include "engine/sound.h"
#include "engine/sound_backend.h"
#include "engine/sound_module.h"
#include "engine/sound_synth.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

// Warnings may come from the sound thread as well as from the main thread.
std::mutex g_warningsLock;
QStringList g_warnings;
// The warnings from g_warnings that were logged on a thread other than the application's.
QStringList g_warningsOffMain;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtWarningMsg)
        return;
    const std::lock_guard lock(g_warningsLock);
    g_warnings.append(text);
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        g_warningsOffMain.append(text);
}

int warningsAbout(const QString& name)
{
    const std::lock_guard lock(g_warningsLock);
    return int(g_warnings.filter(name).size());
}

// The file is closed on return, so its bytes can be read at once. A failed open ends only this
// helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Far above what any guarded block needs, far below ctest's timeout.
constexpr std::chrono::seconds kHangLimit{30};

// Ends the run at once when the guarded block has not finished in time, so a hang in sound
// code fails here and now rather than at ctest's timeout.
class HangGuard {
public:
    // Starts a thread that sleeps until the destructor sets m_finished or the limit is over. The
    // wait tests the flag first, so a block that finishes before the thread gets going is not
    // missed. The pointer `what` is kept and must outlive the guard, as a string literal does.
    explicit HangGuard(const char* what)
        : m_watch([this, what] {
              std::unique_lock lock(m_lock);
              if (m_done.wait_for(lock, kHangLimit, [this] { return m_finished; }))
                  return;
              std::fprintf(stderr, "[  FAILED  ] %s did not finish in %lld s: hung\n", what,
                           static_cast<long long>(kHangLimit.count()));
              // _Exit flushes no streams and runs no destructors, which might themselves wait for
              // the hung thread; the message is therefore flushed by hand.
              std::fflush(stderr);
              std::_Exit(1);
          })
    {
    }
    ~HangGuard()
    {
        {
            // The flag changes under the lock so that the watcher cannot test it and fall asleep
            // in between. The lock is released before the join, because the watcher needs it to
            // wake up.
            const std::lock_guard lock(m_lock);
            m_finished = true;
        }
        m_done.notify_one();
        m_watch.join();
    }
    // The watching thread holds the address of this object, so it has to stay where it is.
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex m_lock;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch; // last: starts once the rest is built
};

// Runs the event loop until `done` holds; the hang guard around the caller bounds it.
template <typename Done>
void pumpUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
        // Keeps generated clips inside the temporary folder, where each test starts without any.
        sound.clips().setCacheFolder(dir.filePath("cache"));
        {
            // Emptied before the handler goes in, so each test counts only warnings of its own.
            const std::lock_guard lock(g_warningsLock);
            g_warnings.clear();
            g_warningsOffMain.clear();
        }
        m_previousHandler = qInstallMessageHandler(collectWarnings);
    }
    // Runs before the members are destroyed, so warnings logged while Sound itself shuts down are
    // no longer gathered.
    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    QString clips() const { return dir.filePath("clips"); }

    // Declared before the Sound and so removed after it: the clips stay on disk while the backend
    // may still read them.
    QTemporaryDir dir;
    // Held by pointer so that a test can end the Sound early; the reference below must not be used
    // after that.
    std::unique_ptr<Sound> owned = std::make_unique<Sound>();
    Sound& sound = *owned;
    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(SoundTest, MissingOrUnsafeNamesAreIgnoredAndLoggedOnce)
{
    // "../clips/ding" would lead to the existing ding.wav if it were simply joined to the search
    // folder, so it has to be the name that is refused and not a missing file.
    const QStringList names{"no_such_clip", "", "..", "../clips/ding", "clips/ding", "clips\\ding", "ding\n",
                            QString(200, 'a')};
    for (const QString& name : names) {
        EXPECT_FALSE(sound.play(name)) << name.toStdString();
        // Asked again so that the count below can show that a repeated miss is logged only once.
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
    // With PORTAL_NO_AUDIO set to 1 no backend starts, yet the plays are accepted and counted all
    // the same.
    EXPECT_EQ(sound.backendStarted(), sound.backendAllowed());
    // A refused play leaves lastPlayed() at the last clip that was accepted.
    EXPECT_FALSE(sound.play("no_such_clip"));
    EXPECT_EQ(sound.lastPlayed(), "ding");
    QCoreApplication::processEvents();
}

TEST_F(SoundTest, EffectsMuteBlocksPlaysButNotMusic)
{
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    sound.setEffectsMuted(true);
    EXPECT_TRUE(sound.effectsMuted());
    // A muted play is turned down before it counts, so neither the count nor the last name
    // changes, although the clip exists.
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
    // Choice and playing are separate: muting stops the tune, but currentMusic() keeps its name.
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
    // The second argument turns looping off; it belongs to the request, as musicLoops() shows.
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
    // A tune is started again first, so that the missing name has something to silence: a failed
    // request stops the old tune instead of leaving it on.
    ASSERT_TRUE(sound.playMusic("lobby_tune"));
    EXPECT_FALSE(sound.playMusic("no_such_tune"));
    EXPECT_EQ(sound.currentMusic(), "");
    sound.setMusicMuted(true);
    sound.setMusicMuted(false);
    EXPECT_FALSE(sound.isMusicPlaying()); // nothing chosen, nothing restarts
}

TEST_F(SoundTest, VolumeIsClampedToUnitRange)
{
    // NaN needs a rule of its own: comparisons with it are false, so std::clamp would hand it
    // through. Here it counts as 0, while infinity is cut to 1.
    const std::vector<std::pair<double, double>> cases{{0.4, 0.4}, {2, 1}, {-1, 0}, {NAN, 0}, {INFINITY, 1}};
    for (const auto& [in, out] : cases) {
        sound.setVolume(in);
        EXPECT_EQ(sound.volume(), out) << in;
    }
    // An unusable volume does not turn the play down.
    EXPECT_TRUE(sound.play("ding", NAN));
}

TEST_F(SoundTest, KnownNameWithoutFileGetsASynthesisedClip)
{
    ASSERT_TRUE(sound.clips().placeholderNames().contains("button_click"));
    EXPECT_TRUE(sound.play("button_click"));
    // The generated clip is kept as a file named after the sound.
    const QString cached = dir.filePath("cache/button_click.wav");
    ASSERT_TRUE(QFileInfo::exists(cached));
    const Tone tone = toneForName(u"button_click");
    EXPECT_EQ(QFileInfo(cached).size(), kWavHeaderBytes + 2 * synthSampleCount(tone));
    // At 44100 bytes a second this keeps the tone below about 0.37 s.
    EXPECT_LT(QFileInfo(cached).size(), 16 * 1024);
    // Asking again gives the same cached file.
    EXPECT_EQ(sound.clips().resolve("button_click"), cached);
}

TEST_F(SoundTest, RealClipWinsOverPlaceholderAndCutCacheIsRedone)
{
    writeFile(clips() + "/spin.wav", synthesizeWav(Tone{500, 50, 0.2}));
    EXPECT_EQ(sound.clips().resolve("spin"), clips() + "/spin.wav");

    QDir(dir.path()).mkpath("cache");
    // Stands for a cache file whose writing was cut short. That the file exists is not enough; it
    // has to be a whole clip to be used.
    writeFile(dir.filePath("cache/bet.wav"), "RIFF");
    // A new object that has resolved nothing yet and has no search folder, so it must judge the
    // file in the cache itself.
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
    // The folder's parent is a plain file, so it cannot be created and the placeholder has nowhere
    // to go.
    sound.clips().setCacheFolder(dir.filePath("plain/cache"));
    EXPECT_FALSE(sound.play("bet"));
    EXPECT_EQ(sound.playCount(), 0);
}

TEST_F(SoundTest, PlaceholderTonesDifferBetweenNames)
{
    const QStringList names = sound.clips().placeholderNames();
    ASSERT_GE(names.size(), 10);
    // Compares each pair once; a different pitch or a different length is enough to tell two
    // sounds apart.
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
    // Offset 40 holds the length of the sample data. The clip has 1103 samples, 2206 bytes, so the
    // header now promises far more than the file contains.
    qToLittleEndian<quint32>(1000000, bigDeclared.data() + 40);
    QByteArray notPcm = good;
    // Offset 20 holds the format code, which is 1 for PCM.
    qToLittleEndian<quint16>(0x55, notPcm.data() + 20);
    // The RIFF text is given with its length of 16, since the zero bytes in it would otherwise end
    // the string after five characters.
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
    // Such files are turned down while the clip is looked up, so no sound thread is started for
    // them.
    EXPECT_FALSE(sound.backendStarted());

    // A whole copy in a later folder is used instead.
    QDir(dir.path()).mkpath("more");
    // The damaged copy in the first folder is passed over, and its earlier refusal does not stick
    // to the name.
    writeFile(dir.filePath("more/cut_data.wav"), good);
    sound.addSearchPath(dir.filePath("more"));
    EXPECT_TRUE(sound.play("cut_data"));
}

TEST_F(SoundTest, BackendSurvivesABurstOfPlaysAndMusicChanges)
{
    const HangGuard guard("a burst of plays and music changes");
    for (int i = 0; i < 200; ++i) {
        // The mutes set at the end of a round decide the next one: round 0 mutes the effects, so
        // the play in round 1 must return false. Music requests return true even while muted,
        // because the choice is kept.
        EXPECT_EQ(sound.play(i % 2 ? "ding" : "button_click", 0.1), !sound.effectsMuted());
        EXPECT_TRUE(sound.playMusic(i % 2 ? "lobby_tune" : "table_tune"));
        sound.setMusicMuted(i % 3 == 0);
        sound.setEffectsMuted(i % 5 == 0);
        if (i % 10 == 0) // the tunes asked for so far get on with loading meanwhile
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QElapsedTimer t;
    t.start();
    // Lets the last commands and loads run on for a moment before the state is checked.
    while (t.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    sound.setEffectsMuted(false);
    EXPECT_TRUE(sound.play("ding"));
    EXPECT_EQ(sound.lastPlayed(), "ding");
    // Done here and not left to the fixture, while warnings are still gathered: a thread that
    // could not be stopped would be reported as left behind.
    owned.reset(); // takes up every command, then stops
    EXPECT_EQ(warningsAbout("left behind"), 0);
}

TEST_F(SoundTest, ClipFailingOnTheSoundThreadIsReportedOnTheMainThread)
{
    if (!sound.backendAllowed())
        GTEST_SKIP() << "PORTAL_NO_AUDIO keeps the backend off";
    const HangGuard guard("the report of a clip that cannot load");
    writeFile(clips() + "/gone.wav", synthesizeWav(Tone{550, 40, 0.3}));
    ASSERT_FALSE(sound.clips().resolve("gone").isEmpty()); // remembered: the next play finds no file
    ASSERT_TRUE(QFile::remove(clips() + "/gone.wav"));
    // Returns true because the clip is already resolved; that the file is gone comes out only when
    // the sound thread tries to load it.
    EXPECT_TRUE(sound.play("gone"));
    pumpUntil([] { return warningsAbout("could not be loaded") > 0; });
    // Held to the end of the test, so warningsAbout() must not be called below: it takes the same
    // lock, and std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(g_warningsLock);
    const QStringList ours = g_warnings.filter("could not be loaded");
    ASSERT_EQ(ours.size(), 1);
    EXPECT_TRUE(ours[0].contains("gone")) << ours[0].toStdString();
    // The sound thread must hand its failure over instead of logging it itself.
    EXPECT_TRUE(g_warningsOffMain.filter("could not be loaded").isEmpty());
}

// The media library can block the sound thread (a sound server that does not answer, a clip
// loader waiting on a file); the caller's thread must go on all the same.
TEST_F(SoundTest, CallsAndTeardownReturnWhileTheSoundThreadIsStuck)
{
    const HangGuard guard("calls into a stuck sound thread");
    std::promise<void> release;
    // The blocking task gets its own copy of the shared future, so what it waits on stays valid
    // even when the thread outlives this test.
    std::shared_future<void> released = release.get_future().share();
    auto backend = std::make_unique<SoundBackend>([](const QString&, const QString&) {});
    // Blocks the sound thread first, so that the calls below pile up behind it and show whether
    // any of them waits for an answer.
    backend->runOnSoundThread([released] { released.wait(); });
    backend->playEffect("ding", clips() + "/ding.wav", 0.5);
    backend->startMusic("lobby_tune", clips() + "/lobby_tune.wav", true, 0.5);
    backend->setMusicVolume(0.2);
    backend->stopEffects();
    backend->stopMusic();
    // The destructor must give up on the stuck thread instead of joining it, and says so in the
    // warning counted below.
    backend.reset();
    EXPECT_EQ(warningsAbout("left behind"), 1);
    release.set_value(); // the thread left behind finishes on its own
}

TEST(SoundSwitchTest, NoAudioEnvironmentKeepsTheBackendOffButTracksState)
{
    const QByteArray before = qgetenv("PORTAL_NO_AUDIO");
    // The switch is read when a Sound is made: this one sees 1 and the second sees 0. That is why
    // the variable can be put back before the checks.
    qputenv("PORTAL_NO_AUDIO", "1");
    QTemporaryDir dir;
    Sound off;
    off.clips().setCacheFolder(dir.path());
    qputenv("PORTAL_NO_AUDIO", "0");
    Sound on;
    // A null array means that the variable was not set, so it is removed again and not left behind
    // as an empty one.
    if (before.isNull())
        qunsetenv("PORTAL_NO_AUDIO");
    else
        qputenv("PORTAL_NO_AUDIO", before);

    EXPECT_FALSE(off.backendAllowed());
    EXPECT_TRUE(on.backendAllowed());
    // State is kept as usual without a backend: plays count and the tune is said to be playing.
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

} // namespace

namespace {

// Ends a start-up hold however the test leaves.
struct HeldStart {
    // The hold applies to the whole process, so one left in place would keep the backends of later
    // tests from starting.
    HeldStart() { SoundBackend::holdStart(); }
    ~HeldStart() { SoundBackend::releaseStart(); }
};

} // namespace

// At start-up the backends wait for the first frame: what is asked meanwhile reaches the sound
// thread, in order, once the start is released.
TEST_F(SoundTest, HeldStartDeliversEffectsAndMusicOnRelease)
{
    if (!sound.backendAllowed())
        GTEST_SKIP() << "PORTAL_NO_AUDIO keeps the backend off";
    const HangGuard guard("sounds held until the start is released");
    // Clips whose files go once found: the sound thread reports each one it is handed.
    for (const char* name : {"gone_fx", "gone_tune"}) {
        writeFile(clips() + "/" + name + ".wav", synthesizeWav(Tone{550, 40, 0.3}));
        // The lookup remembers the path, so play() and playMusic() below accept the name although
        // the file is removed next.
        ASSERT_FALSE(sound.clips().resolve(name).isEmpty());
        ASSERT_TRUE(QFile::remove(clips() + "/" + name + ".wav"));
    }
    {
        const HeldStart held;
        EXPECT_TRUE(SoundBackend::startHeld());
        EXPECT_TRUE(sound.play("gone_fx"));
        EXPECT_TRUE(sound.playMusic("gone_tune"));
        // The tune counts as playing on the caller's side even though nothing has been sent to a
        // thread yet.
        EXPECT_TRUE(sound.isMusicPlaying());
        QElapsedTimer t;
        t.start();
        // Gives a report sent too early the time to arrive, so that the zero below means
        // something.
        while (t.elapsed() < 50)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(warningsAbout("could not be loaded"), 0); // nothing reached a sound thread yet
    }
    EXPECT_FALSE(SoundBackend::startHeld());
    // Our own reports, not the media library's lines about the same files.
    const auto reported = [](const char* name) {
        const std::lock_guard lock(g_warningsLock);
        return g_warnings.filter("could not be loaded").filter(name).size();
    };
    // Both an effect and a tune must come through, each exactly once, as the two counts below
    // check.
    pumpUntil([&] { return reported("gone_fx") > 0 && reported("gone_tune") > 0; });
    EXPECT_EQ(reported("gone_fx"), 1);
    EXPECT_EQ(reported("gone_tune"), 1);
    EXPECT_TRUE(sound.play("ding")); // and the started backend goes on as usual
}

TEST_F(SoundTest, BackendsMadeOrDroppedWhileHeld)
{
    const HangGuard guard("backends made and dropped while the start is held");
    // Raised on the sound thread and read here, so it is atomic, and it outlives the backends
    // whose tasks refer to it.
    std::atomic<int> ran{0};
    {
        const HeldStart held;
        auto dropped = std::make_unique<SoundBackend>([](const QString&, const QString&) {});
        // If this task ran after all, the final count would be one above kMaxHeldCommands.
        dropped->runOnSoundThread([&ran] { ++ran; });
        dropped->playEffect("ding", clips() + "/ding.wav", 0.5);
        EXPECT_FALSE(dropped->threadStarted());
        dropped.reset(); // never started: its commands go with it

        auto kept = std::make_unique<SoundBackend>([](const QString&, const QString&) {});
        // Queues ten more than a held backend keeps. The surplus is dropped with one warning in
        // all, not one for each command.
        for (size_t i = 0; i < SoundBackend::kMaxHeldCommands + 10; ++i)
            kept->runOnSoundThread([&ran] { ++ran; });
        EXPECT_FALSE(kept->threadStarted());
        // Releases the start while `held` still exists; its destructor releases once more, which
        // must do no harm.
        SoundBackend::releaseStart();
        EXPECT_TRUE(kept->threadStarted());
        // Returns only after the queued tasks have run, so the count read next is final.
        kept.reset(); // runs what it holds, then stops
        EXPECT_EQ(ran.load(), int(SoundBackend::kMaxHeldCommands));
        EXPECT_EQ(warningsAbout("too many sounds"), 1);
    }
    // Made after the release, so its thread starts at once.
    SoundBackend late([](const QString&, const QString&) {});
    EXPECT_TRUE(late.threadStarted());
}

// Without the audio module every sound is silent, and that is told once; the calls go on.
TEST_F(SoundTest, AMissingAudioModuleLeavesSoundSilentAndToldOnce)
{
    if (!sound.backendAllowed())
        GTEST_SKIP() << "PORTAL_NO_AUDIO keeps the backend off";
    const HangGuard guard("sounds without the audio module");
    // Set before the first play, since that is what starts the backend.
    soundmodule::useModuleFile(dir.filePath("nowhere/libportal_audio.so"));
    // Accepted as usual: the clip was found, and the missing module comes to light only later.
    EXPECT_TRUE(sound.play("ding"));
    EXPECT_TRUE(sound.playMusic("lobby_tune"));
    sound.setVolume(0.5);
    sound.setMusicMuted(true);
    EXPECT_TRUE(sound.play("ding"));
    pumpUntil([] { return warningsAbout("audio module is not installed") > 0; });
    QElapsedTimer t;
    t.start();
    // Goes on for 50 ms after the first report, so that a second one would be seen by the count
    // below.
    while (t.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(warningsAbout("audio module is not installed"), 1);
    QString error;
    EXPECT_EQ(soundmodule::factory(&error), nullptr);
    EXPECT_TRUE(error.contains("nowhere")) << error.toStdString();
    // The chosen module file is shared by the whole process, so the default is put back; the check
    // below also shows that one failed load does not spoil the next.
    soundmodule::useModuleFile({});
    EXPECT_NE(soundmodule::factory(), nullptr);
}
