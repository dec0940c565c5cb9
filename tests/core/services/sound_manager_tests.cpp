/*
 * Drives the sound service and then reads back what the engine's sound layer recorded: the play
 * count, the last clip and the current tune. The fixture builds a new layer and service for each
 * test, while several table tests make a further service per row so that switches and held clips
 * do not carry over. Qt warnings are captured in a global list, because some tests treat a logged
 * warning, or its absence, as part of the result. Preferences, the click player and the
 * application's own sound objects are process-wide, so tests that touch them also have to think of
 * the tests that follow.
 */
#include "core/services/sound_button.h"
#include "core/services/sound_manager.h"
#include "core/services/sound_switches.h"

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/sound.h"
#include "engine/sound_synth.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

#include "tests/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <optional>

using namespace services;

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry a fixture with
// it. SetUp empties it, and a test that counts warnings per row has to empty it again for each
// row.
QStringList g_warnings;

// Keeps warnings and drops the other message types, so debug output and criticals do not show up
// while this handler is installed.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

// Members are destroyed in reverse order: the manager goes before the layer it was built on, and
// the temporary directory with the cache goes last. Keep the declarations in this order.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the layer is constructed, so the variable is in place whenever the layer
        // looks for it. It stays set for the rest of the process.
        qputenv("PORTAL_NO_AUDIO", "1"); // tracked, never sent to a device
        ASSERT_TRUE(dir.isValid());
        sound = std::make_unique<engine::Sound>();
        // The cache lives in the fixture's temporary directory and is deleted with it, so clips
        // cached by one test cannot satisfy a lookup in the next.
        sound->clips().setCacheFolder(dir.filePath("cache"));
        manager = std::make_unique<SoundManager>(*sound);
        g_warnings.clear();
        // Installed last, so a warning logged while the layer and the service are constructed goes
        // to the earlier handler and does not count against the test.
        previousHandler = qInstallMessageHandler(collectWarnings);
    }
    void TearDown() override { qInstallMessageHandler(previousHandler); }

    QTemporaryDir dir;
    std::unique_ptr<engine::Sound> sound;
    std::unique_ptr<SoundManager> manager;
    // Null until SetUp has stored the earlier handler. Passing null to qInstallMessageHandler
    // restores Qt's default, so TearDown still works when SetUp stopped at its assertion.
    QtMessageHandler previousHandler = nullptr;
};

// The names the screens and games ask for all sound, at least as a stand-in beep.
TEST_F(SoundManagerTest, EveryClipTheGamesNameResolves)
{
    // These lists are written out by hand instead of being taken from the service, so a clip
    // dropped from the service's own lists fails here.
    const QStringList ui{"button_click", "spin", "set_turn", "card_drop", "card_start", "bet", "door_close",
                         "join_table", "lost", "congratulations", "start_match", "sl7_click", "sl7_miss",
                         "big_win_1", "big_win_3", "open_bowl", "taxiu_shake", "ready", "raise", "mnp_spin_auto"};
    const QStringList effect{"lost", "phom_win", "win", "missed", "CountDown", "win_1", "win_3", "win_line_1", "win_line_5"};
    const QStringList music{"background", "background_1", "background_2", "background_3"};
    for (const QString& name : ui) {
        manager->PlayUISound(name);
        EXPECT_EQ(sound->lastPlayed(), name);
    }
    for (const QString& name : effect) {
        manager->PlayEffectSound(name);
        EXPECT_EQ(sound->lastPlayed(), name);
    }
    // 20 interface names and 9 effect names make 29 plays; "lost" is in both lists and counts
    // twice. The check stands before the music loop, so it says nothing about whether a tune
    // counts as a play.
    EXPECT_EQ(sound->playCount(), ui.size() + effect.size());
    for (const QString& name : music) {
        manager->PlayBackgroundSound(name);
        EXPECT_EQ(sound->currentMusic(), name);
    }
    // Covers the names the service knows beyond those listed above; each has to resolve to
    // something.
    for (const QString& name : manager->allClipNames())
        EXPECT_FALSE(sound->clips().resolve(name).isEmpty()) << name.toStdString();
    // Covers the whole test: a play or a resolve that fell back with a warning would fail here
    // even if the right name had been recorded.
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join("\n").toStdString();
}

// A stand-in tune is a beep: played once, not looped; a real recording loops.
TEST_F(SoundManagerTest, OnlyRecordedMusicLoops)
{
    manager->PlayBackgroundSound("background_1");
    EXPECT_FALSE(sound->musicLoops());
    QDir(dir.path()).mkpath("clips");
    QFile recording(dir.filePath("clips/background_2.wav"));
    ASSERT_TRUE(recording.open(QIODevice::WriteOnly));
    // The bytes are synthesized too. What makes this a recording for the layer is that a file with
    // the clip's name is found on a search path.
    recording.write(engine::synthesizeWav(engine::Tone{220, 300, 0.3}));
    recording.close();
    sound->addSearchPath(dir.filePath("clips"));
    manager->PlayBackgroundSound("background_2");
    EXPECT_EQ(sound->currentMusic(), "background_2");
    EXPECT_TRUE(sound->musicLoops());
}

// Each short-sound play under the master switch: the by-name plays take the clip into their
// source even while sound is off; nothing sounds while it is off.
TEST_F(SoundManagerTest, MasterSwitchGatesShortSounds)
{
    // "shared" is in both the gameplay and the effect list and "fx_only" in the effect list alone,
    // so the gameplay lookup is tried with a direct hit and with a fall through to effects. The
    // interface list keeps its defaults, where position 1 is "spin".
    manager->setClips(SoundSource::Gameplay, {"hint_a", "shared"});
    manager->setClips(SoundSource::Parallax, {"whoosh"});
    manager->setClips(SoundSource::Effect, {"shared", "fx_only"});
    struct Case {
        const char* what;
        std::function<void(SoundManager&)> play;
        QString sounds;           // clip heard when the master switch is on
        SoundSource source;
        bool takenWhileOff;       // the source holds the clip after a play with sound off
    };
    const std::vector<Case> cases{
        {"ui by name", [](SoundManager& m) { m.PlayUISound("bet"); }, "bet", SoundSource::UI, true},
        {"ui by position", [](SoundManager& m) { m.PlayUISound(1); }, "spin", SoundSource::UI, false},
        {"effect by name", [](SoundManager& m) { m.PlayEffectSound("fx_only"); }, "fx_only", SoundSource::Effect, true},
        {"gameplay first", [](SoundManager& m) { m.PlayGameplaySound("shared"); }, "shared", SoundSource::Gameplay, true},
        {"gameplay falls to effect", [](SoundManager& m) { m.PlayGameplaySound("fx_only"); }, "fx_only", SoundSource::Effect, true},
        {"suggestion", [](SoundManager& m) { m.playSuggestion(0); }, "hint_a", SoundSource::Gameplay, false},
        {"parallax", [](SoundManager& m) { m.playParralaxEffect("whoosh"); }, "whoosh", SoundSource::Parallax, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool on : {false, true}) {
            // A new service for each switch state starts with empty sources. With a reused one, a
            // clip left from an earlier play would hide whether this play took it.
            SoundManager m(*sound);
            m.setClips(SoundSource::Gameplay, manager->clips(SoundSource::Gameplay));
            m.setClips(SoundSource::Parallax, manager->clips(SoundSource::Parallax));
            m.setClips(SoundSource::Effect, manager->clips(SoundSource::Effect));
            m.setIsEnableMusic(on);
            // The layer is shared by all rows and its count keeps growing, so each play is
            // measured against the count just before it.
            const int before = sound->playCount();
            c.play(m);
            EXPECT_EQ(sound->playCount(), before + (on ? 1 : 0)) << "on=" << on;
            if (on) {
                EXPECT_EQ(sound->lastPlayed(), c.sounds);
            }
            // With sound off, PlayUISound("bet") still leaves "bet" in the interface source, while
            // PlayUISound(1) returns with the source empty. With sound on, both leave their clip
            // there.
            EXPECT_EQ(m.sourceClip(c.source), (on || c.takenWhileOff) ? c.sounds : QString()) << "on=" << on;
        }
    }
}

// A name in both lists plays only through the gameplay source.
TEST_F(SoundManagerTest, GameplaySoundInBothListsPlaysOnce)
{
    manager->setClips(SoundSource::Gameplay, {"shared"});
    manager->setClips(SoundSource::Effect, {"shared"});
    manager->PlayGameplaySound("shared");
    EXPECT_EQ(sound->playCount(), 1);
    EXPECT_EQ(manager->sourceClip(SoundSource::Gameplay), "shared");
}

// Lookup is exact: a null name, a different letter case and a path-like name are treated like any
// other unknown name.
TEST_F(SoundManagerTest, UnknownNamesEmptyTheSourceAndPlayNothing)
{
    manager->PlayUISound("button_click");
    // The source must hold a clip first, or finding it empty after an unknown name would prove
    // nothing.
    ASSERT_EQ(manager->sourceClip(SoundSource::UI), "button_click");
    for (const QString& name : {QString("no_such_clip"), QString(), QString("Button_Click"), QString("../bet")}) {
        manager->PlayUISound(name);
        EXPECT_EQ(manager->sourceClip(SoundSource::UI), "") << name.toStdString();
    }
    // The one play is the "button_click" from the start.
    EXPECT_EQ(sound->playCount(), 1);
}

// Positions come from scene bindings: a bad one is logged and skipped, never read.
TEST_F(SoundManagerTest, ClipsByPositionCheckTheirIndex)
{
    // The lists differ in length so that position 1 is valid for the interface and out of range
    // for suggestions; a check against the wrong list's size would show.
    manager->setClips(SoundSource::UI, {"first", "second"});
    manager->setClips(SoundSource::Gameplay, {"hint"});
    struct Case {
        int position;
        QString ui;       // played by PlayUISound(position), empty for none
        QString gameplay; // played by playSuggestion(position)
    };
    const Case cases[] = {{0, "first", "hint"}, {1, "second", ""}, {2, "", ""}, {-1, "", ""}, {INT_MAX, "", ""}, {INT_MIN, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        g_warnings.clear();
        const int before = sound->playCount();
        manager->PlayUISound(c.position);
        manager->playSuggestion(c.position);
        // Position 0 gives 2 plays, position 1 gives 1 and the others give 0.
        const int expected = (c.ui.isEmpty() ? 0 : 1) + (c.gameplay.isEmpty() ? 0 : 1);
        EXPECT_EQ(sound->playCount(), before + expected);
        EXPECT_EQ(manager->GetSpeechAudioClipByID(c.position), c.ui);
        EXPECT_EQ(g_warnings.filter("Out of list suggestion").size(), c.gameplay.isEmpty() ? 1 : 0);
        // Warnings are matched by part of their text, one for each rejected call.
        // GetSpeechAudioClipByID has already run with the same position, so it must not log this
        // text itself or the count would be 2.
        EXPECT_EQ(g_warnings.filter("no interface sound at position").size(), c.ui.isEmpty() ? 1 : 0);
    }
}

// The music through both switches, as scripts of calls with the state they must leave.
TEST_F(SoundManagerTest, BackgroundMusicFollowsBothSwitches)
{
    using Step = std::function<void(SoundManager&)>;
    const Step music = [](SoundManager& m) { m.PlayBackgroundSound("background"); };
    const Step other = [](SoundManager& m) { m.PlayBackgroundSound("background_1"); };
    const Step silence = [](SoundManager& m) { m.PlayBackgroundSound(""); };
    // Despite its name, setIsEnableMusic is the master switch: it gates short sounds and the start
    // of a tune but does not stop one that is playing. setIsEnableBGM is the switch that stops and
    // starts the music.
    const Step masterOff = [](SoundManager& m) { m.setIsEnableMusic(false); };
    const Step masterOn = [](SoundManager& m) { m.setIsEnableMusic(true); };
    const Step bgmOff = [](SoundManager& m) { m.setIsEnableBGM(false); };
    const Step bgmOn = [](SoundManager& m) { m.setIsEnableBGM(true); };
    const Step pause = [](SoundManager& m) { m.PauseBackgroundSound(true); };
    const Step resume = [](SoundManager& m) { m.PauseBackgroundSound(false); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QString held;  // the music source's clip
        bool audible;  // the engine plays a tune
    };
    // A new service has both switches on, as the first row shows. So in the row with master off,
    // then music, then bgm on, the last call does not change the switch and still has to start the
    // held tune: setIsEnableBGM(true) cannot return early when the value is unchanged.
    const std::vector<Case> cases{
        {"plays with both on", {music}, "background", true},
        {"a new tune replaces the old", {music, other}, "background_1", true},
        {"an empty name silences", {music, silence}, "", false},
        {"master off stores but does not play", {masterOff, music}, "background", false},
        {"bgm on plays without the master switch", {masterOff, music, bgmOn}, "background", true},
        {"master off leaves music playing", {music, masterOff}, "background", true},
        {"switching master on restarts nothing", {masterOff, music, masterOn}, "background", false},
        {"bgm off stops it", {music, bgmOff}, "background", false},
        {"bgm off then on plays again", {music, bgmOff, bgmOn}, "background", true},
        {"bgm off keeps new tunes quiet", {bgmOff, music}, "background", false},
        {"bgm on after a tune chosen while off", {bgmOff, music, bgmOn}, "background", true},
        {"pause stops", {music, pause}, "background", false},
        {"resume plays", {music, pause, resume}, "background", true},
        {"pause needs the master switch", {music, masterOff, pause}, "background", true},
        {"resume needs a pause", {masterOff, music, masterOn, resume}, "background", false},
        {"bgm on with no tune plays nothing", {silence, bgmOff, bgmOn}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each script gets its own layer, because a tune left playing by the previous script would
        // make this one look audible. It is declared before the service, so it is destroyed after
        // it.
        engine::Sound layer;
        layer.clips().setCacheFolder(dir.filePath("cache"));
        SoundManager m(layer);
        for (const Step& step : c.steps)
            step(m);
        // Held and audible are checked apart because they can differ: after music and then bgm
        // off, the source still holds "background" while nothing plays. That held clip is what bgm
        // on starts again.
        EXPECT_EQ(m.sourceClip(SoundSource::Background), c.held);
        EXPECT_EQ(layer.isMusicPlaying(), c.audible) << "engine tune: " << layer.currentMusic().toStdString();
        EXPECT_EQ(m.isBackgroundPlaying(), c.audible);
    }
}

// The service hands the master switch to the layer as a mute for effects and leaves the music mute
// alone, which is why a running tune survives master off.
TEST_F(SoundManagerTest, MasterOffCutsShortSoundsOnly)
{
    manager->setIsEnableMusic(false);
    EXPECT_TRUE(sound->effectsMuted());
    EXPECT_FALSE(sound->musicMuted());
    manager->setIsEnableMusic(true);
    EXPECT_FALSE(sound->effectsMuted());
}

// The stored switches: "mute" and "mute_bg", 1 when muted.
TEST_F(SoundManagerTest, SwitchesLoadFromAndStoreToPreferences)
{
    engine::Preferences::useFile(dir.filePath("prefs.ini"));
    struct Case {
        std::optional<int> mute, muteBg;
        bool music, bgm;
    };
    // A missing key means on, and a value other than 0 means muted, as the rows with 2 and 1 show.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true}, {0, 0, true, true}, {1, 0, false, true},
        {0, 1, true, false},                      {1, 1, false, false}, {2, 0, false, true},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that an empty optional really means a missing key and not the
        // value of the row before.
        engine::Preferences::deleteAll();
        if (c.mute)
            engine::Preferences::setInt("mute", *c.mute);
        if (c.muteBg)
            engine::Preferences::setInt("mute_bg", *c.muteBg);
        SoundManager m(*sound);
        m.setIsEnableMusic(!c.music); // the load must set both ways
        m.setIsEnableBGM(!c.bgm);
        SoundSwitches::load(m);
        EXPECT_EQ(m.isEnableMusic(), c.music);
        EXPECT_EQ(m.isEnableBGM(), c.bgm);

        // Cleared again before storing: a key that store failed to write would read back as the
        // default -1. The row loaded with 2 comes back as 1, since the service keeps just on or
        // off.
        engine::Preferences::deleteAll();
        SoundSwitches::store(m);
        EXPECT_EQ(engine::Preferences::getInt("mute", -1), c.music ? 0 : 1);
        EXPECT_EQ(engine::Preferences::getInt("mute_bg", -1), c.bgm ? 0 : 1);
    }
    // The preferences are process-wide, and the file they point to is about to go with the
    // temporary directory.
    engine::Preferences::useFile({});
}

// Every button's press plays its clip through the application's service once the shell has
// turned that on; a sound button chooses the clip, and plays it itself on a node without a
// button. A click from code is silent.
TEST_F(SoundManagerTest, PressesPlayTheirButtonsClip)
{
    engine::Sound& appSound = engine::Sound::instance();
    appSound.clips().setCacheFolder(dir.filePath("app-cache"));
    // The application's service outlives a single test, so its switch is set here instead of being
    // assumed.
    SoundManager::instance().setIsEnableMusic(true);
    // Installs a process-wide click player on the button class; the last line of the test takes it
    // out again so later tests get silent buttons.
    SoundManager::playButtonClicks();
    engine::Engine eng;
    const struct {
        const char* name;
        bool button;
        std::optional<SoundButtonKind> kind;
        const char* clip;
    } cases[] = {
        {"plain button", true, std::nullopt, "button_click"},
        {"sound button on a button", true, SoundButtonKind::Normal, "button_click"},
        {"spin button", true, SoundButtonKind::PlayAndAutoPlay, "spin"},
        {"sound button alone", false, SoundButtonKind::PlayAndAutoPlay, "spin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* n = eng.root().createChild("sound button");
        n->setSize(200, 80);
        n->addComponent<engine::Image>();
        engine::Button* button = c.button ? n->addComponent<engine::Button>() : nullptr;
        if (c.kind)
            n->addComponent<SoundButton>(*c.kind);
        const int before = appSound.playCount();
        ASSERT_TRUE(eng.input().clickNode(n));
        // Exactly one more play. In the rows with both a button and a sound button, a clip played
        // by each of them would make it two.
        EXPECT_EQ(appSound.playCount(), before + 1);
        EXPECT_EQ(appSound.lastPlayed(), c.clip);
        if (button) {
            button->invoke();
            // Still one more than before the press, so invoke added nothing.
            EXPECT_EQ(appSound.playCount(), before + 1);
        }
        n->destroy();
        // A frame passes after destroy, before the next row creates a node of the same name.
        eng.step(0.1);
    }
    engine::Button::setClickSoundPlayer({});
}

} // namespace
