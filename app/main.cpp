#include "app/app_options.h"
#include "games/cards/tlmn/tlmn_choice.h"
#include "app/scenes.h"
#include "core/net/operator_settings.h"
#include "core/net/server_connection.h"
#include "core/ui/drag_threshold_util.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/script_runner.h"
#include "engine/sound.h"
#include "engine/sound_backend.h"
#include "engine/sprites.h"
#include "engine/view/window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

QString assetFolder(const QString& kind)
{
    const QString besideBinary = QDir(QCoreApplication::applicationDirPath()).filePath("assets/" + kind);
    if (QDir(besideBinary).exists())
        return besideBinary;
    return QStringLiteral(PORTAL_SOURCE_DIR "/assets/") + kind;
}

void fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Saves the screen once the asked number of frames or seconds has passed, then quits.
void scheduleScreenshot(engine::Engine& engine, const app::AppOptions& o)
{
    auto frames = std::make_shared<int>(0);
    engine.addFrameCallback(nullptr, [&engine, o, frames](double) {
        ++*frames;
        const bool due = o.frames > 0 ? *frames >= o.frames : engine.clock().unscaledTime() >= o.seconds;
        if (!due || *frames < 0)
            return;
        *frames = -1000000; // once
        const bool ok = engine::saveScreenshot(engine, o.screenshot);
        if (ok)
            std::printf("screenshot saved to %s\n", qPrintable(o.screenshot));
        QCoreApplication::exit(ok ? 0 : 1);
    });
}

// Watches the window's first paints. Calls queued from a paint run once it has been drawn and
// handed to the screen. The audio backend may start once the first screen the player waits
// for is up: the lobby when the run starts at the loading screen (which plays nothing), else
// the first scene; or after a while without that. With --report-first-frame, the first paint
// with the lobby on screen is reported.
class FirstPaints : public QObject {
public:
    static constexpr int kSoundFallbackMs = 2000;

    FirstPaints(engine::Engine& engine, const app::AppOptions& options)
        : m_engine(engine), m_soundAfterLobby(options.scene == QLatin1String("Main")),
          m_report(options.reportFirstFrame), m_linger(options.linger)
    {
        engine::SoundBackend::holdStart();
        QTimer::singleShot(kSoundFallbackMs, this, [] { engine::SoundBackend::releaseStart(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const engine::SceneManager& scenes = m_engine.scenes();
        const bool lobby = scenes.activeScene() == QLatin1String("Lobby") && scenes.pendingScene().isEmpty();
        if (m_report && lobby) {
            m_report = false;
            QTimer::singleShot(0, this, [this] {
                std::printf("first-frame\n");
                std::fflush(stdout);
                QTimer::singleShot(int(m_linger * 1000), qApp, [] { QCoreApplication::exit(0); });
            });
        }
        if (!m_soundReleased && (lobby || !m_soundAfterLobby)) {
            m_soundReleased = true;
            QTimer::singleShot(0, this, [] { engine::SoundBackend::releaseStart(); });
        }
        return false;
    }

private:
    engine::Engine& m_engine;
    bool m_soundAfterLobby;
    bool m_soundReleased = false;
    bool m_report;
    double m_linger;
};

bool startScript(engine::Engine& engine, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        fail("cannot read the script " + path);
        return false;
    }
    QStringList lines;
    QString error;
    if (!engine::ScriptRunner::parse(QString::fromUtf8(file.readAll()), &lines, &error)) {
        fail(path + ": " + error);
        return false;
    }
    engine::Node* holder = engine.root().createChild("ScriptRunner");
    holder->setKeepOnLoad(true);
    auto* runner = holder->addComponent<engine::ScriptRunner>();
    runner->setScript(lines);
    runner->setFinished([](const engine::ScriptRunner::Result& r) {
        if (!r.ok)
            fail(r.error);
        QCoreApplication::exit(r.ok ? 0 : 2);
    });
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The web view's renderer shares its context with the window; this must come first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("portal-client");
    QApplication::setOrganizationName("GamePortal");

    app::AppOptions options;
    QString error;
    if (!app::parseOptions(QApplication::arguments().mid(1), &options, &error)) {
        fail(error);
        return 2;
    }

    if (!options.tlmnController.isEmpty())
        games::cards::tlmn::overrideController(games::cards::tlmn::controllerNamed(options.tlmnController));
    engine::Engine engine;
    FirstPaints firstPaints(engine, options);
    // Once a run, kept over every scene: on a dense screen a press must move further to drag.
    engine::Node* input = engine.root().createChild("InputTuning");
    input->setKeepOnLoad(true);
    input->addComponent<ui::DragThresholdUtil>();
    engine::Sprites::addSearchPath(assetFolder("sprites"));
    engine::Sound::instance().addSearchPath(assetFolder("sounds"));
    // The command line beats the config file's "server/host".
    if (!options.server.isEmpty())
        net::ServerConnection::setGameServerHost(options.server);
    if (!options.gameData.isEmpty())
        net::OperatorSettings::useGameDataAddressForRun(options.gameData);
    const QString server = net::ServerConnection::gameServerAddress().toString();
    app::registerScenes(engine, server);
    if (!engine.scenes().load(options.scene)) {
        fail("no scene named " + options.scene);
        return 2;
    }

    engine::Window window(engine, QStringLiteral("Cổng game bài"));
    window.show(QSize(options.width, options.height));
    if (!options.screenshot.isEmpty())
        scheduleScreenshot(engine, options);
    if (!options.script.isEmpty() && !startScript(engine, options.script))
        return 2;
    engine::Window::widgetOf(engine)->installEventFilter(&firstPaints);
    window.startFrameLoop();
    return QApplication::exec();
}
