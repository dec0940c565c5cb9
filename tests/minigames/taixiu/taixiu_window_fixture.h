#pragma once

// The Tài xỉu window in the shell against a scripted server: opening, closing, pushing round
// messages and reading what the window shows.
#include "core/net/game_socket.h"
#include "core/net/handler_tables.h"
#include "core/net/server_connection.h"
#include "core/protocol/command_key.h"
#include "core/protocol/out_packet.h"
#include "core/ui/window_drag.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "entry/game_catalog.h"
#include "entry/openers/window_openers.h"
#include "entry/shell.h"
#include "minigames/taixiu/taixiu_feed.h"
#include "minigames/taixiu/taixiu_window.h"
#include "minigames/windows/mini_game_windows.h"
#include "tests/support/layout_check.h"
#include "tests/support/shell_test_world.h"
#include "tools/scripted_server/handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace minigames::taixiu::test {

using testsupport::ShellTestWorld;
using Write = std::function<void(protocol::OutPacket&)>;

struct Entry {
    const char* phase = "bet";
    int seconds = 40;
    qint64 ownTai = 0;
    qint64 ownXiu = 0;
    qint32 session = 12345;
};

inline Write enterFields(Entry e)
{
    return [e](protocol::OutPacket& p) {
        p.WriteString(QString::fromLatin1(e.phase));
        p.WriteByte(e.seconds);
        p.WriteInt(7);
        p.WriteInt(1234);
        p.WriteLong(1'500'000);
        p.WriteLong(980'000);
        p.WriteLong(e.ownTai);
        p.WriteLong(e.ownXiu);
        p.WriteByte(2);
        p.WriteByte(0);
        p.WriteByte(1);
        p.WriteInt(e.session);
    };
}

class TaiXiuWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = entry::GameCatalog::instance().rows();
        registerShellWindows();
        m_world = std::make_unique<ShellTestWorld>();
        m_world->startShell(3);
        ASSERT_TRUE(m_world->connect());
        replyToEnter({});
        m_world->server().on(ShellTestWorld::codeOf("TAIXIU.EXIT"),
                             testsupport::replyWith(ShellTestWorld::reply("TAIXIU.EXIT")));
    }
    void TearDown() override
    {
        m_world.reset();
        entry::GameCatalog::instance().clear();
        for (entry::GameRow& row : m_saved)
            entry::GameCatalog::instance().add(std::move(row));
    }

    void replyToEnter(Entry e)
    {
        m_world->server().on(ShellTestWorld::codeOf("TAIXIU.ENTER"),
                             testsupport::replyWith(ShellTestWorld::reply("TAIXIU.ENTER", enterFields(e))));
    }
    engine::Node* window() { return m_world->shell().loadingGojList[27]; }
    TXControl* control() { return window()->getComponent<TXControl>(); }
    // The window's first node of that name, at any depth.
    engine::Node* node(const char* name) { return deep(window(), QString::fromLatin1(name)); }
    QString text(const char* name)
    {
        engine::Node* n = node(name);
        engine::Text* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    bool shown(const char* name)
    {
        engine::Node* n = node(name);
        return n && n->activeInHierarchy();
    }
    // Presses a button of the window as the player would.
    void press(const char* path)
    {
        engine::Node* n = window()->find(QString::fromLatin1(path));
        ASSERT_NE(n, nullptr) << path;
        engine::Button* b = n->getComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->interactable()) << path;
        b->invoke();
    }
    static engine::Node* deep(engine::Node* under, const QString& name)
    {
        for (const auto& child : under->children()) {
            if (child->name() == name)
                return child.get();
            if (engine::Node* n = deep(child.get(), name))
                return n;
        }
        return nullptr;
    }
    // Opens the window and waits for the entry reply to show its session.
    void open(const QString& session = QStringLiteral("#12345"))
    {
        m_world->server().clearReceivedFrames();
        ASSERT_TRUE(entry::WindowOpeners::instance()->open(QStringLiteral("taixiu")));
        ASSERT_TRUE(m_world->stepUntil([&] { return window()->activeInHierarchy(); }));
        ASSERT_TRUE(m_world->stepUntil([&] { return text("Session") == session; }));
    }
    void close()
    {
        control()->Close();
        EXPECT_EQ(lastingRoundHandlers(), 0) << "gone as the window starts to shrink";
        m_world->step(TXControl::kCloseSeconds + 0.1);
    }
    // Pushes a round message and waits until `done` holds.
    void pushUntil(const char* command, const Write& write, const std::function<bool()>& done)
    {
        m_world->push(command, write);
        ASSERT_TRUE(m_world->stepUntil(done)) << command;
    }
    static bool lasting(const char* command)
    {
        const net::HandlerTables& tables = net::ServerConnection::Current()->GetSocket().Tables();
        return tables.HasLasting(protocol::CommandKey(protocol::OutPacket::HeaderOnly(QString::fromLatin1(command))));
    }
    static int lastingRoundHandlers()
    {
        int n = 0;
        for (const char* command : kRoundCommands)
            n += lasting(command) ? 1 : 0;
        return n;
    }

    std::unique_ptr<ShellTestWorld> m_world;

private:
    std::vector<entry::GameRow> m_saved;
};

} // namespace minigames::taixiu::test
