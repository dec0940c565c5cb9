// On a machine without a sound output the audio module says so once, as information, and the
// media library's own lines about the missing device and sound server never show, however many
// sounds the program plays.
#include "engine/sound_backend.h"
#include "engine/sound_report.h"
#include "engine/sound_synth.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>

namespace {

// Guards g_lines, since Qt calls the message handler on whichever thread logs.
std::mutex g_linesLock;
QStringList g_lines;

// Keeps lines of any type, because the test is about what the media library says at whatever
// level.
void collectLines(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const std::lock_guard lock(g_linesLock);
    g_lines.append(text);
}

int linesWith(const QString& fragment)
{
    const std::lock_guard lock(g_linesLock);
    return int(g_lines.filter(fragment).size());
}

// Runs the event loop until done() holds, for at most 20 seconds. The final call decides the
// answer, so a condition met at the very end still counts.
bool pumpUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(SoundOutput, AMachineWithoutOneIsToldOnceAndTheMediaLibrarySaysNothing)
{
    if (qEnvironmentVariableIntValue("PORTAL_NO_AUDIO") == 1)
        GTEST_SKIP() << "PORTAL_NO_AUDIO keeps the backend off";
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound output";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString clip = dir.filePath("ding.wav");
    {
        // The inner block closes the file, so the whole clip is on disk before the backend is
        // asked to load it.
        QFile f(clip);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(engine::synthesizeWav(engine::Tone{660, 60, 0.3}));
    }
    // Installed before the backend is made and taken out after it is gone, so lines logged while
    // it starts or stops are caught as well.
    const QtMessageHandler previous = qInstallMessageHandler(collectLines);
    // Outlives the backend, whose callback holds a reference to it.
    QList<QPair<QString, QString>> reports;
    {
        engine::SoundBackend backend([&reports](const QString& name, const QString& problem) { reports.append({name, problem}); });
        for (const char* name : {"ding", "click", "chip"})
            backend.playEffect(QString::fromLatin1(name), clip, 0.5);
        backend.startMusic(QStringLiteral("tune"), clip, false, 0.5);
        // Either the module's word or the media library's first line about the device.
        EXPECT_TRUE(pumpUntil([&] { return !reports.isEmpty() || linesWith(QStringLiteral("No audio device")) > 0; }));
        // Further sounds after the first word must not lead to a second report.
        for (const char* name : {"ding", "click"})
            backend.playEffect(QString::fromLatin1(name), clip, 0.5);
        std::atomic<bool> caughtUp{false};
        // Commands are taken in order, so once this one has run, the plays before it have been
        // handled. The processEvents call below then delivers whatever they reported.
        backend.runOnSoundThread([&caughtUp] { caughtUp = true; });
        EXPECT_TRUE(pumpUntil([&] { return caughtUp.load(); }));
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(previous);
    const QList<QPair<QString, QString>> once{{QStringLiteral("audio"), QString::fromLatin1(engine::kNoSoundOutput)}};
    EXPECT_EQ(reports, once);
    EXPECT_EQ(linesWith(QStringLiteral("No audio device")), 0);
    EXPECT_EQ(linesWith(QStringLiteral("PulseAudioService")), 0);
}

} // namespace
