/*
 * Carries sound requests from the caller to a worker used on a sound thread. Calls become
 * commands, gathered in a batch that a zero timer or an explicit flush sends on in the order they
 * were made. While the start is held there is no thread, and commands wait in a bounded list
 * instead. Problems and ended tunes come back through the thread's reply.
 */
#include "engine/sound_backend.h"

#include "engine/log.h"
#include "engine/sound_module.h"
#include "engine/sound_thread.h"

#include <QDebug>
#include <QTimer>
#include <algorithm>

namespace engine {

// What the sound thread holds. The audio module is loaded and its device made there when the
// first sound plays; without the module every sound stays silent, told once through `report`.
struct SoundWorker {
    SoundReport report;
    soundmodule::Device::Ended ended;
    std::unique_ptr<soundmodule::Device> device;
    // Set after one failed attempt, so later sounds neither try nor report again.
    bool failed = false;

    soundmodule::Device* made()
    {
        if (!device && !failed) {
            QString error;
            if (soundmodule::Factory* factory = soundmodule::factory(&error))
                device = factory->makeDevice(report, ended);
            failed = !device;
            if (failed)
                report(QStringLiteral("audio"), error);
        }
        return device.get();
    }
};

namespace {

// The backends waiting for the start to be released.
struct StartHold {
    bool held = false;
    std::vector<SoundBackend*> waiting;
};

StartHold& startHold()
{
    static StartHold hold;
    return hold;
}

} // namespace

SoundBackend::SoundBackend(SoundReport report) : m_report(std::move(report)), m_worker(nullptr)
{
    if (startHold().held)
        startHold().waiting.push_back(this);
    else
        startThread();
}

SoundBackend::~SoundBackend()
{
    if (!m_thread) {
        // Leaves the list so that releaseStart does not call a backend that is gone.
        std::erase(startHold().waiting, this);
        return; // nothing was made on a sound thread: the held commands just go
    }
    // Queued behind all earlier commands, so none of them finds the worker deleted. The flush
    // sends it now, because the timer would come too late.
    post([](SoundWorker& worker) { delete &worker; });
    flush();
}

void SoundBackend::startThread()
{
    m_thread = std::make_unique<SoundThread>();
    const SoundThread::Reply reply = m_thread->reply();
    m_worker = new SoundWorker{
        .report = [reply, report = m_report](const QString& name, const QString& problem) {
            reply([report, name, problem] { report(name, problem); });
        },
        .ended = [reply, this](quint64 generation) { reply([this, generation] { musicEnded(generation); }); },
        .device = {},
        .failed = false,
    };
    // The thread is set by now, so post puts these into the batch in their old order, ahead of
    // later sounds.
    std::vector<std::function<void(SoundWorker&)>> held;
    held.swap(m_held);
    for (auto& command : held)
        post(std::move(command));
}

void SoundBackend::holdStart()
{
    startHold().held = true;
}

void SoundBackend::releaseStart()
{
    StartHold& hold = startHold();
    // The flag is lowered and the list emptied before the loop, so a backend made from here on
    // starts at once and does not disturb the iteration.
    hold.held = false;
    std::vector<SoundBackend*> waiting;
    waiting.swap(hold.waiting);
    for (SoundBackend* backend : waiting)
        backend->startThread();
}

bool SoundBackend::startHeld()
{
    return startHold().held;
}

void SoundBackend::post(Command command)
{
    if (m_thread) {
        const bool first = m_batch->commands.empty();
        m_batch->commands.push_back(std::move(command));
        // Only the first command of a batch sets the timer, so three sounds asked for together
        // travel as one post.
        if (first)
            QTimer::singleShot(0, [this, batch = std::weak_ptr<Batch>(m_batch)] {
                if (batch.lock()) // the backend is still there
                    flush();
            });
        return;
    }
    // At the limit the earliest commands are kept, and the flag holds the log to one warning.
    if (m_held.size() >= kMaxHeldCommands) {
        if (!m_droppedHeld)
            qCWarning(lcEngine) << "engine: sound: too many sounds before the start, later ones dropped";
        m_droppedHeld = true;
        return;
    }
    m_held.push_back(std::move(command));
}

void SoundBackend::flush()
{
    // A direct flush may have emptied the batch before its timer fires; that timer then finds
    // nothing to send.
    if (!m_thread || m_batch->commands.empty())
        return;
    std::vector<Command> commands;
    commands.swap(m_batch->commands);
    m_thread->post([worker = m_worker, commands = std::move(commands)] {
        for (const Command& command : commands)
            command(*worker);
    });
}

void SoundBackend::runOnSoundThread(std::function<void()> task)
{
    // Goes at once, after everything before it, for callers that wait for it.
    post([task = std::move(task)](SoundWorker&) { task(); });
    flush();
}

void SoundBackend::playEffect(const QString& name, const QString& path, double volume)
{
    post([name, path, volume](SoundWorker& w) {
        // Starting a sound makes the device on demand. The stop and volume commands look at
        // w.device instead, so they do not load the audio module for nothing.
        if (soundmodule::Device* d = w.made())
            d->playEffect(name, path, volume);
    });
}

void SoundBackend::stopEffects()
{
    post([](SoundWorker& w) {
        if (w.device)
            w.device->stopEffects();
    });
}

void SoundBackend::startMusic(const QString& name, const QString& path, bool loop, double volume)
{
    // Tags this start so that a late end can be told apart: if tune 4 ends after tune 5 was asked
    // for, its note carries 4 and musicEnded ignores it.
    const quint64 generation = ++m_musicGeneration;
    post([=](SoundWorker& w) {
        if (soundmodule::Device* d = w.made())
            d->startMusic(name, path, loop, volume, generation);
    });
}

void SoundBackend::stopMusic()
{
    // Counts on here too, so an end note already on its way is ignored after a stop.
    ++m_musicGeneration;
    post([](SoundWorker& w) {
        if (w.device)
            w.device->stopMusic();
    });
}

void SoundBackend::setMusicVolume(double volume)
{
    post([volume](SoundWorker& w) {
        // Without a device the value can be dropped, since startMusic brings its own volume.
        if (w.device)
            w.device->setMusicVolume(volume);
    });
}

void SoundBackend::musicEnded(quint64 generation)
{
    if (generation == m_musicGeneration && onMusicEnded)
        onMusicEnded();
}

} // namespace engine
