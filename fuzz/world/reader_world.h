#pragma once

#include "core/net/frame_dispatcher.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reply_variants.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace engine {
class Component;
}

namespace net {
class HandlerTables;
class ServerConnection;
}

namespace entry {
struct GameRow;
}

namespace fuzzworld {

struct ReaderArea;

// The client's screens built headless in one engine, as a logged-in player has them, over a
// connection that never opens a socket. The screens register their real handlers in the
// connection's real handler tables; frames go through the real receive dispatch into them,
// and one engine frame runs what the dispatch queued. Main thread only.
class ReaderWorld {
public:
    ReaderWorld();
    ~ReaderWorld();
    ReaderWorld(const ReaderWorld&) = delete;
    ReaderWorld& operator=(const ReaderWorld&) = delete;

    // False once something the frames need is gone (the shell restarted, a screen went, the
    // connection ended): the caller builds a new world.
    bool intact() const;
    // One input: its scene shown, its table open when a frame is one of that table's, and each
    // step's frame (a reply when asked and its key has a way of asking) through the dispatch.
    // Unless no frame reached a handler, one engine frame follows, then every request still
    // waiting hears that no reply will come, so nothing carries over into the next input, and a
    // screen that sent the client on is built anew (a table that was left is closed).
    void run(const FrameProgram& program);

    // Opens table area `index` (tableAreas()), closing the one open: builds its catalog row's
    // scene, lets the controller start and keeps the requests it sent. False when the catalog
    // has no built scene for it.
    bool openTable(int index);
    void closeTable();
    // -1 while no table is open.
    int openTableIndex() const { return m_table; }
    // Answers the open table's opening requests with their samples, but those whose key is
    // in `replied` (the input answers them): every input at the table starts from them.
    void answerTableOpeners(const QSet<QString>& replied = {});

    engine::Engine& engine() { return m_engine; }
    // The connection's own tables, which the screens register into.
    net::HandlerTables& tables();
    // For chains: answers the oldest waiting request of the command at once with a success
    // reply of these fields, calling its handler here. False when none waits or it failed.
    bool answer(const char* command, const QByteArray& fields);
    // The same for a push to the command's lasting handler. False when there is none.
    bool push(const char* command, const QByteArray& fields);
    // Engine frames of at most `frame` seconds until `seconds` have passed.
    void step(double seconds, double frame = 0.1);

    // A reply or a push of the command: its code, the status byte for a reply, the fields.
    static QByteArray frameOf(const char* command, const QByteArray& fields, bool reply);
    // An input for each sample reply and push of every area; opens each table in turn.
    std::vector<QByteArray> seeds();

    long long inputs() const { return m_inputs; }
    long long tablesOpened() const { return m_tablesOpened; }
    long long screensRebuilt() const { return m_screensRebuilt; }
    const ReplyVariants& replies() const { return m_replies; }
    // Requesters whose ask left no request waiting when they were tried at build time.
    const QStringList& silentRequesters() const { return m_silent; }

private:
    void build();
    void buildArea(const ReaderArea& area);
    void rebuildAreasLeavingFor(const QString& scene);
    void rebuildArea(const ReaderArea& area);
    void watchScreens();
    void show(const QString& scene);
    void settle();
    void prepareTable(const FrameProgram& program);
    bool tableLeft() const;

    QTemporaryDir m_dir;
    // Where a table starts before it joins the world: its first frame then walks only the
    // table. Made first, so that the world's engine is the current one.
    engine::Engine m_opening;
    engine::Engine m_engine;
    net::ServerConnection* m_connection = nullptr;
    std::unique_ptr<net::FrameDispatcher> m_dispatcher;
    ReplyVariants m_replies{*this};
    std::vector<engine::Weak<engine::Component>> m_watched;
    QString m_shown;
    QStringList m_silent;
    long long m_inputs = 0;
    int m_inputsSinceFrame = 0;
    long long m_screensRebuilt = 0;
    // The open table area and, by area, the command keys of its pushes and of its ways of
    // asking, with how many it has of each.
    struct TableKeys {
        QSet<QString> pushes;
        QHash<QString, int> replies;
    };
    int m_table = -1;
    std::vector<TableKeys> m_tableKeys;
    long long m_tablesOpened = 0;
};

// The catalog row whose table plays at `scene`: a card table's, else a board game's.
const entry::GameRow* tableRowOf(const QString& scene);

} // namespace fuzzworld
