#pragma once

#include "core/net/frame_dispatcher.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "fuzz/world/frame_program.h"
#include "fuzz/world/reply_variants.h"

#include <QByteArray>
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
    // One input: its scene shown and each step's frame (a reply when asked and its key has a
    // way of asking) through the dispatch. Unless no frame reached a handler, one engine frame
    // follows, then every request still waiting hears that no reply will come, so nothing
    // carries over into the next input, and a screen that sent the client on is built anew.
    void run(const FrameProgram& program);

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
    // An input for each sample reply and push of every area.
    std::vector<QByteArray> seeds() const;

    long long inputs() const { return m_inputs; }
    long long screensRebuilt() const { return m_screensRebuilt; }
    const ReplyVariants& replies() const { return m_replies; }
    // Requesters whose ask left no request waiting when they were tried at build time.
    const QStringList& silentRequesters() const { return m_silent; }

private:
    void build();
    void buildArea(const ReaderArea& area);
    void rebuildAreasLeavingFor(const QString& scene);
    void watchScreens();
    void show(const QString& scene);
    void settle();

    QTemporaryDir m_dir;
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
};

} // namespace fuzzworld
