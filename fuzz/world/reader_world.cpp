#include "fuzz/world/reader_world.h"

#include "app/scenes.h"
#include "core/net/connection_end.h"
#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/loom.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/command_list.h"
#include "core/protocol/command_table.h"
#include "core/protocol/in_packet.h"
#include "core/services/app_state.h"
#include "core/services/sound_manager.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "fuzz/world/reader_areas.h"
#include "fuzz/world/table_areas.h"
#include "fuzz/world/table_samples.h"
#include "games/boards/common/chess_table.h"
#include "games/table/table_controller.h"
#include "lobby/placeholder_game_scene.h"
#include "lobby/tablelist/table_games.h"
#include "minigames/windows/mini_game_windows.h"
#include "payment/settings/payment_windows.h"
#include "platform/doubles/fixed_data_folder.h"
#include "platform/doubles/fixed_device_info.h"
#include "platform/doubles/memory_credential_store.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/doubles/seeded_random.h"
#include "platform/services.h"
#include "platform/doubles/test_social_login.h"
#include "platform/doubles/test_store.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <exception>

namespace fuzzworld {

namespace {

// Nothing listens there, and the socket is never opened anyway.
const QString kNowhere = QStringLiteral("ws://127.0.0.1:9/ws/gameServer");
// The holder of the open table, beside the areas' holders.
const QString kTableHolder = QStringLiteral("table");
constexpr double kFrameSeconds = 0.1;
// The frame after each input: long enough for the screens' short guards and animations (the
// table list's 2 s join guard among them) to end before the next input.
constexpr double kInputFrameSeconds = 2.5;
constexpr int kInputsPerFrame = 32;

void installPlatform(const QString& folder)
{
    platform::Services& s = platform::services();
    s.setAddressOpener(std::make_unique<platform::RecordingAddressOpener>());
    s.setDeviceInfo(std::make_unique<platform::FixedDeviceInfo>());
    s.setDataFolder(std::make_unique<platform::FixedDataFolder>(folder));
    s.setRandom(std::make_unique<platform::SeededRandom>(7));
    s.setCredentials(std::make_unique<platform::MemoryCredentialStore>());
    s.setPush(std::make_unique<platform::RecordingPushService>());
    s.setStore(std::make_unique<platform::TestStore>());
    s.setSocialLogin(std::make_unique<platform::TestSocialLogin>());
}

void logIn()
{
    services::AppState& state = services::AppState::instance();
    state.resetAppState();
    state.isLoggedIn = true;
    state.myUserId = 7;
    state.myName = QStringLiteral("fuzzer");
    state.currentGameKey = QStringLiteral("1");
    state.currentScreen = QStringLiteral("Lobby");
    state.eventOpen = true;
}

// A success reply or a push, handed straight to its handler.
bool callWith(const net::HandlerRef& entry, const char* command, const QByteArray& fields)
{
    if (!entry || !entry->handler || entry->ownerGone())
        return false;
    protocol::InPacket packet(ReaderWorld::frameOf(command, fields, false));
    try {
        entry->handler(packet);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Takes the requests a table sent as it started, in the frame it starts, before the connection's
// queue runs again: there the socket thread's word that the frame never left would fail them.
class OpeningCatcher : public engine::Component {
public:
    OpeningCatcher(net::HandlerTables* tables, std::vector<std::pair<QString, net::HandlerRef>>* sent)
        : m_tables(tables), m_sent(sent)
    {
    }

protected:
    void update(double) override
    {
        if (!m_sent)
            return;
        for (const protocol::CommandEntry& command : protocol::CommandList()) {
            const QString key = protocol::CommandKeyOfCode(command.code);
            while (m_tables->WaitingOneShots(key) > 0) {
                bool held = false;
                // A request of a screen gone since (a table built and dropped) is no table's.
                if (net::HandlerRef entry = m_tables->TakeOneShot(key, &held);
                    entry && entry->handler && !entry->ownerGone())
                    m_sent->emplace_back(key, std::move(entry));
            }
        }
        m_sent = nullptr;
    }

private:
    net::HandlerTables* m_tables;
    std::vector<std::pair<QString, net::HandlerRef>>* m_sent;
};

} // namespace

ReaderWorld::ReaderWorld()
{
    build();
}

ReaderWorld::~ReaderWorld()
{
    // Kept handlers capture the screens: they go first, while the screens still exist.
    m_replies.clear();
    closeTable();
    // A world is rebuilt when its connection was replaced: that one's tables are gone.
    if (net::ServerConnection::Current() == m_connection)
        settle();
    m_dispatcher.reset();
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    m_engine.step(kFrameSeconds);
    services::AppState::instance().resetAppState();
    engine::Preferences::useFile(QString());
    platform::services().restoreDefaults();
}

net::HandlerTables& ReaderWorld::tables()
{
    // The socket hands its tables out read-only; the world stands in for its receive thread,
    // which takes replies out of them.
    return const_cast<net::HandlerTables&>(m_connection->GetSocket().Tables());
}

void ReaderWorld::build()
{
    installPlatform(m_dir.filePath(QStringLiteral("data")));
    // Pictures and files the frames name are fetched through a proxy that refuses at once:
    // nothing leaves the machine, and no name is looked up.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    engine::Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
    logIn();

    net::ServerConnection::setGameServerHost(kNowhere);
    m_connection = net::ServerConnection::CreateConnection();
    net::GameSocket& socket = m_connection->GetSocket();
    // Open as far as the screens can tell; frames sent go nowhere.
    socket.State()->isOpen = true;
    // Not owning: the tables live as long as the socket, which outlives the dispatcher.
    m_dispatcher = std::make_unique<net::FrameDispatcher>(
        std::shared_ptr<net::HandlerTables>(std::shared_ptr<net::HandlerTables>(), &tables()), socket.State());

    // The games, and the windows that open from the shell (the mini games, the payment panels),
    // as the app registers them before its shell starts: the shell builds a window for each
    // game that has one.
    app::registerGames();
    minigames::registerShellWindows();
    payment::registerShellWindows();
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    m_engine.scenes().load(QStringLiteral("Main"));
    step(2 * kFrameSeconds);
    // No sound plays: no reader depends on it, and the audio backend's loader thread can hold
    // up the process's exit.
    services::SoundManager::instance().setIsEnableMusic(false);
    // From here on the scenes are names only: every screen lives on a node of its own that
    // survives loads, loading "Main" again builds no second shell, and a frame that sends the
    // client to a table or a game shows as the scene it loaded.
    QStringList scenes = lobby::tablelist::tableSceneNames() + lobby::PlaceholderGame::sceneNames();
    scenes << QStringLiteral("Main") << QStringLiteral("Lobby") << QStringLiteral("TableList");
    for (const QString& name : scenes)
        m_engine.scenes().registerScene(name, [](engine::Node&) {});
    show(QStringLiteral("Lobby"));
    for (const ReaderArea& area : readerAreas())
        buildArea(area);
    // The screens start and send what they send on their own (the start-up checks wait 1 s).
    step(1.5);
    m_replies.keepWaiting(tables());

    // The scenes the asks sent the client on to: the screens that sent it are left behind.
    QStringList sentTo;
    for (const ReaderArea& area : readerAreas()) {
        for (const Requester& r : area.requesters) {
            if (!r.ask)
                continue;
            m_replies.addRequester(r, &area);
            const std::uint64_t loadsBefore = m_engine.scenes().loadsAsked();
            r.ask(*this);
            if (m_engine.scenes().loadsAsked() != loadsBefore)
                sentTo << m_engine.scenes().lastAsked();
            if (tables().WaitingOneShots(keyOf(r.command)) == 0)
                m_silent << QString::fromLatin1(area.name) + u'/' + QString::fromLatin1(r.command);
            m_replies.keepWaiting(tables());
        }
    }
    if (!sentTo.isEmpty()) {
        m_engine.scenes().flush();
        sentTo.removeDuplicates();
        for (const QString& scene : sentTo)
            rebuildAreasLeavingFor(scene);
        show(QStringLiteral("Lobby"));
    }
    // Each table opens once while the world is made: the singletons a table reaches (its
    // registry among them) are made now too, so they outlive the world and its last table.
    for (int i = 0; i < int(tableAreas().size()); ++i)
        openTable(i);
    closeTable();
    for (const TableArea& area : tableAreas()) {
        TableKeys& keys = m_tableKeys.emplace_back();
        for (const std::span<const Requester> list : {area.requesters, tables::sharedRequesters()})
            for (const Requester& r : list)
                ++keys.replies[keyOf(r.command)];
        for (const std::span<const Push> list : {area.pushes, tables::sharedPushes()})
            for (const Push& p : list)
                keys.pushes.insert(keyOf(p.command));
    }
    watchScreens();
}

void ReaderWorld::buildArea(const ReaderArea& area)
{
    engine::Node* holder = m_engine.root().createChild(QString::fromLatin1(area.name));
    holder->setKeepOnLoad(true);
    area.build(*holder);
}

void ReaderWorld::rebuildAreasLeavingFor(const QString& scene)
{
    for (const ReaderArea& area : readerAreas())
        if (area.leavesFor && area.leavesFor(scene))
            rebuildArea(area);
}

void ReaderWorld::rebuildArea(const ReaderArea& area)
{
    if (engine::Node* holder = m_engine.root().findChild(QString::fromLatin1(area.name)))
        holder->destroy();
    m_engine.flushDestroyed();
    // The old screen's kept handlers are dead; the new one's requests at start replace them.
    m_replies.dropDead();
    buildArea(area);
    m_engine.step(kFrameSeconds);
    m_replies.keepWaiting(tables());
    watchScreens();
    ++m_screensRebuilt;
}

// The shell's and every screen's controllers, each on a node at most one below its holder:
// should one go, the world no longer stands for the client.
void ReaderWorld::watchScreens()
{
    m_watched.clear();
    const auto watch = [this](const engine::Node& node) {
        for (const auto& component : node.components())
            m_watched.emplace_back(component.get());
        for (const auto& child : node.children())
            for (const auto& component : child->components())
                m_watched.emplace_back(component.get());
    };
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        watch(*shell->node());
    // The open table goes as the client leaves it; the world opens it anew.
    for (const auto& child : m_engine.root().children())
        if (child->keepOnLoad() && child->name() != kTableHolder)
            watch(*child);
}

bool ReaderWorld::openTable(int index)
{
    closeTable();
    const std::span<const TableArea> areas = tableAreas();
    if (index < 0 || index >= int(areas.size()))
        return false;
    const TableArea& area = areas[std::size_t(index)];
    const entry::GameRow* row = tableRowOf(QString::fromLatin1(area.scene));
    const auto* build = !row ? nullptr
                        : row->table && row->table->buildScene ? &row->table->buildScene
                        : row->board && row->board->buildTableScene ? &row->board->buildTableScene
                                                                   : nullptr;
    if (!build)
        return false;
    if (area.prepare)
        area.prepare();
    tables::enterTable(row->gameKey);
    // The table starts in an engine of its own, then moves into the world: the whole world's
    // frame would cost an opening more than the table's build.
    engine::Node* holder = m_opening.root().createChild(kTableHolder);
    holder->setKeepOnLoad(true);
    std::vector<std::pair<QString, net::HandlerRef>> sent;
    holder->addComponent<OpeningCatcher>(&tables(), &sent);
    (*build)(*holder);
    // A frame of no time: the controller starts, registers its handlers and asks for its state.
    m_opening.step(0);
    holder->setParent(&m_engine.root());
    m_replies.openTable(area.requesters, tables::sharedRequesters(), std::move(sent));
    m_table = index;
    ++m_tablesOpened;
    return true;
}

void ReaderWorld::closeTable()
{
    m_replies.closeTable();
    m_table = -1;
    if (engine::Node* holder = m_engine.root().findChild(kTableHolder)) {
        holder->destroy();
        // Gone before another table registers its handlers: the old one's removal would take
        // the newcomer's of the same commands.
        m_engine.flushDestroyed();
    }
}

void ReaderWorld::answerTableOpeners(const QSet<QString>& replied)
{
    for (const auto& [entry, requester] : m_replies.tableOpeners())
        if (!replied.contains(keyOf(requester->command)))
            callWith(entry, requester->command, requester->sample());
}

void ReaderWorld::prepareTable(const FrameProgram& program)
{
    if (m_tableKeys.empty())
        return;
    const int index = program.table % int(m_tableKeys.size());
    const TableKeys& keys = m_tableKeys[std::size_t(index)];
    // The table is needed for a frame it listens to, or a reply that picks one of its ways of
    // asking (they come after the lasting screens', as ReplyVariants counts them).
    bool needed = false;
    QSet<QString> replied;
    for (const FrameStep& s : program.steps) {
        if (s.frame.size() < 2)
            continue;
        const QString key = protocol::CommandKey(s.frame);
        if (keys.pushes.contains(key))
            needed = true;
        if (!s.reply)
            continue;
        replied.insert(key);
        if (const int open = keys.replies.value(key); open > 0) {
            const int lasting = m_replies.lastingCount(key);
            needed = needed || std::size_t(s.variant) % std::size_t(lasting + open) >= std::size_t(lasting);
        }
    }
    if (!needed || m_table == index)
        return;
    if (openTable(index))
        answerTableOpeners(replied);
}

bool ReaderWorld::tableLeft() const
{
    if (games::boards::ChessTable* chess = games::boards::ChessTable::instance())
        return chess->way().leaving();
    const games::table::TableController* live = games::table::TableController::live();
    return !live || live->leaveFlow().leaving();
}

const entry::GameRow* tableRowOf(const QString& scene)
{
    // A card table's row, else the first board game playing at that scene.
    if (const entry::GameRow* row = entry::GameCatalog::instance().byTableScene(scene))
        return row;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows())
        if (row.board && row.board->tableScene == scene)
            return &row;
    return nullptr;
}

bool ReaderWorld::intact() const
{
    if (net::ServerConnection::Current() != m_connection || !net::ServerConnection::connected()
        || m_connection->GetSocket().IsRetired())
        return false;
    for (const auto& component : m_watched)
        if (!component)
            return false;
    return true;
}

void ReaderWorld::settle()
{
    // A failed request may send the next one that waited behind it; a few rounds end that.
    for (int round = 0; round < 4; ++round) {
        std::vector<net::HandlerRef> waiting = tables().TakeAllOneShots();
        if (waiting.empty())
            return;
        for (net::HandlerRef& entry : waiting)
            if (!m_replies.kept(entry))
                net::FailReply(std::move(entry));
        net::Loom::RunQueuedNow();
    }
}

void ReaderWorld::show(const QString& scene)
{
    m_shown = scene;
    engine::SceneManager& scenes = m_engine.scenes();
    if (scenes.activeScene() == scene)
        return;
    scenes.load(scene);
    scenes.flush();
}

void ReaderWorld::run(const FrameProgram& program)
{
    ++m_inputs;
    show(program.tableListShown ? QStringLiteral("TableList") : QStringLiteral("Lobby"));
    const std::uint64_t loadsBefore = m_engine.scenes().loadsAsked();
    prepareTable(program);
    bool handled = false;
    for (const FrameStep& s : program.steps) {
        if (s.reply && m_replies.arm(s.frame, s.variant, tables()))
            handled = true;
        if (s.frame.size() >= 2) {
            const QString key = protocol::CommandKey(s.frame);
            handled = handled || tables().WaitingOneShots(key) > 0 || tables().HasLasting(key);
        }
        QString failure;
        if (!m_dispatcher->Dispatch(s.frame, &failure))
            break; // the connection would be given up here: no further frames
    }
    // Frames that reached no handler only queued a log line each: it can wait for the next
    // frame, and the engine's frame, the dearest part of an input, is saved.
    if (!handled)
        return;
    // The readers run from the dispatcher's queue; the whole frame (routines, tweens, scene
    // loads) is needed only now and then, and whenever a scene is to change.
    net::Loom::RunQueuedNow();
    if (++m_inputsSinceFrame >= kInputsPerFrame || !m_engine.scenes().pendingScene().isEmpty()) {
        m_inputsSinceFrame = 0;
        m_engine.step(kInputFrameSeconds);
        // What the open table started as it opened (its routines, delays) runs on there.
        m_opening.step(kInputFrameSeconds);
    }
    settle();
    // A frame sent the client on to another scene (the one shown too, as a way back to the lobby
    // does): in the client the screen it left is gone.
    const bool sentOn = m_engine.scenes().loadsAsked() != loadsBefore;
    if (const QString loaded = m_engine.scenes().activeScene(); loaded != m_shown || sentOn) {
        rebuildAreasLeavingFor(sentOn ? m_engine.scenes().lastAsked() : loaded);
        closeTable();
    }
    if (m_table >= 0 && tableLeft())
        closeTable();
    // A screen that no longer sends what it is asked to is stuck where no reply came: the
    // client would have heard one, so the world builds it anew.
    if (const ReaderArea* stuck = m_replies.takeStuckArea())
        rebuildArea(*stuck);
    // The watchdog would end the connection after its silence limit of fuzzing time.
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->stopSilenceCount();
    // Fetches the frames started (pictures, addresses they name) end at the refusing proxy.
    QCoreApplication::processEvents();
}

bool ReaderWorld::answer(const char* command, const QByteArray& fields)
{
    bool held = false;
    return callWith(tables().TakeOneShot(keyOf(command), &held), command, fields);
}

bool ReaderWorld::push(const char* command, const QByteArray& fields)
{
    return callWith(tables().FindLasting(keyOf(command)), command, fields);
}

void ReaderWorld::step(double seconds, double frame)
{
    for (double left = seconds; left > 1e-9; left -= frame) {
        QCoreApplication::processEvents();
        m_engine.step(std::min(left, frame));
        m_opening.step(std::min(left, frame));
    }
}

QByteArray ReaderWorld::frameOf(const char* command, const QByteArray& fields, bool reply)
{
    const int code = protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command));
    QByteArray frame;
    frame.append(char((code >> 8) & 0xff)).append(char(code & 0xff));
    if (reply)
        frame.append(char(0));
    return frame + fields;
}

std::vector<QByteArray> ReaderWorld::seeds()
{
    std::vector<QByteArray> out = m_replies.seeds();
    for (const ReaderArea& area : readerAreas())
        for (const Push& p : area.pushes)
            if (p.sample)
                out.push_back(FrameProgram::single({false, 0, frameOf(p.command, p.sample(), false)}));
    const std::span<const TableArea> areas = tableAreas();
    for (int i = 0; i < int(areas.size()); ++i) {
        if (!openTable(i))
            continue;
        const std::vector<QByteArray> replies = m_replies.tableSeeds(i);
        out.insert(out.end(), replies.begin(), replies.end());
        for (const std::span<const Push> list : {areas[std::size_t(i)].pushes, tables::sharedPushes()})
            for (const Push& p : list)
                out.push_back(FrameProgram::single({false, 0, frameOf(p.command, p.sample(), false)}, i));
    }
    closeTable();
    return out;
}

} // namespace fuzzworld
