// The table registry: the one way the shell reaches the live table of a game key.
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "entry/quit_flags.h"
#include "entry/table_registry.h"
#include "tests/entry/chat/chat_table_recorder.h"

#include <gtest/gtest.h>

namespace entry::test {
namespace {

// The registry is a single shared instance, while the engine and its tables are new for each test.
// Entries left behind would be seen by later tests, so they have to go when their tables go.
class ChatTableRegistryTest : public testing::Test {
protected:
    // Uses the name for both the node and the recorder, so that results can be compared as plain
    // lists of names.
    RecordingTable* table(const QString& name)
    {
        return m_engine.root().createChild(name)->addComponent<RecordingTable>(name, &journal);
    }
    QStringList namesOf(const QString& key)
    {
        QStringList names;
        for (TableInterface* t : registry.tablesOf(key))
            names.append(t->node()->name());
        return names;
    }
    void step() { m_engine.step(1.0 / 60); }

    engine::Engine m_engine;
    TableRegistry& registry = TableRegistry::instance();
    QStringList journal;
};

// Registers tables in one order and expects them back in another: known controllers come in a
// fixed order for their key, and others follow in the order they were added.
TEST_F(ChatTableRegistryTest, TablesOfAKeyComeInTheirCallOrder)
{
    // In the first row "tlmn" is added first, yet BoardManager's table is reached first. In the
    // second, TLMNControler's table passes SideTable's, and "Another" stays last although it sorts
    // before "SideTable" by name.
    const struct {
        const char* key;
        QList<std::pair<const char*, const char*>> registered; // node name, controller
        QStringList reached;
    } rows[] = {
        {"1", {{"tlmn", "TLMNControler"}, {"board", "BoardManager"}}, {"board", "tlmn"}},
        {"1", {{"extra", "SideTable"}, {"tlmn", "TLMNControler"}, {"late", "Another"}}, {"tlmn", "extra", "late"}},
        {"poker", {{"poker", "PokerController"}, {"xito", "XiToController"}}, {"poker", "xito"}},
        {"chess", {{"chess", "ChessTableVuaControll"}}, {"chess"}},
        {"0", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        std::vector<engine::Node*> made;
        for (const auto& [name, controller] : row.registered) {
            RecordingTable* t = table(QString::fromLatin1(name));
            registry.add(QString::fromLatin1(row.key), QString::fromLatin1(controller), t);
            made.push_back(t->node());
        }
        EXPECT_EQ(namesOf(QString::fromLatin1(row.key)), row.reached);
        for (engine::Node* node : made)
            node->destroy();
        // The first two rows share key "1", so the tables of a row must be out of the registry
        // before the next row adds its own.
        step();
        EXPECT_TRUE(registry.tablesOf(QString::fromLatin1(row.key)).empty()) << "gone with their tables";
    }
}

// An entry is identified by key and controller together. Adding the pair again leaves one table in
// the list, the later one, and not two.
TEST_F(ChatTableRegistryTest, ASecondRegistrationReplacesTheFirst)
{
    RecordingTable* first = table(QStringLiteral("first"));
    RecordingTable* second = table(QStringLiteral("second"));
    registry.add(QStringLiteral("0"), QStringLiteral("PhomController"), first);
    registry.add(QStringLiteral("0"), QStringLiteral("PhomController"), second);
    EXPECT_EQ(namesOf(QStringLiteral("0")), QStringList{"second"});
    EXPECT_EQ(registry.find(QStringLiteral("0"), QStringLiteral("PhomController")), second);
    // The same table may serve another key too.
    registry.add(QStringLiteral("chan"), QStringLiteral("ChanController"), second);
    // Removal goes by table and not by key, so this one call clears the entries under both "0" and
    // "chan".
    registry.remove(second);
    EXPECT_TRUE(registry.tablesOf(QStringLiteral("0")).empty());
    EXPECT_TRUE(registry.tablesOf(QStringLiteral("chan")).empty());
}

// Each call lacks one part: the key, the controller or the table. They are ignored without
// throwing, and the empty key lists nothing either.
TEST_F(ChatTableRegistryTest, RefusedRegistrations)
{
    RecordingTable* t = table(QStringLiteral("t"));
    registry.add(QString(), QStringLiteral("PhomController"), t);
    registry.add(QStringLiteral("0"), QString(), t);
    registry.add(QStringLiteral("0"), QStringLiteral("PhomController"), nullptr);
    EXPECT_TRUE(registry.tablesOf(QStringLiteral("0")).empty());
    EXPECT_TRUE(registry.tablesOf(QString()).empty());
}

// A call that ends the other table of the key: that one is not reached afterwards.
TEST_F(ChatTableRegistryTest, ATableEndedByAnEarlierCallIsSkipped)
{
    RecordingTable* board = table(QStringLiteral("board"));
    RecordingTable* tlmn = table(QStringLiteral("tlmn"));
    registry.add(QStringLiteral("1"), QStringLiteral("TLMNControler"), tlmn);
    registry.add(QStringLiteral("1"), QStringLiteral("BoardManager"), board);
    // forEachLive() takes no key; it works on the tables of the current game, so this must be set
    // before the call.
    services::AppState::instance().currentGameKey = QStringLiteral("1");
    QStringList called;
    // "board" is called first although it was added second. Its call destroys "tlmn" while that
    // table is still waiting its turn, so the walk has to notice that it has gone.
    const int count = registry.forEachLive([&](TableInterface& t) {
        called.append(t.node()->name());
        tlmn->node()->destroy();
    });
    // The result counts the tables actually called: 1 here, though two were registered when the
    // walk began.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(called, QStringList{"board"});
    // "board" is still registered under "1", so the 0 below comes from the empty key alone.
    // Clearing it also keeps the shared state from reaching later tests.
    services::AppState::instance().currentGameKey.clear();
    EXPECT_EQ(registry.forEachLive([](TableInterface&) {}), 0) << "no current game, no table";
}

// The leave flag goes to the controllers that have one: for "poker" none.
TEST_F(ChatTableRegistryTest, QuitFlagsReachOnlyTheirControllers)
{
    RecordingTable* poker = table(QStringLiteral("poker"));
    RecordingTable* xito = table(QStringLiteral("xito"));
    registry.add(QStringLiteral("poker"), QStringLiteral("PokerController"), poker);
    registry.add(QStringLiteral("xito"), QStringLiteral("XiToController"), xito);
    // The result is the number of controllers flagged. The poker table is registered like the
    // other, yet gets 0 and keeps regQuit() false, so being registered is not enough to be
    // flagged.
    EXPECT_EQ(QuitFlags::flag(QStringLiteral("poker")), 0);
    EXPECT_FALSE(poker->regQuit());
    EXPECT_EQ(QuitFlags::flag(QStringLiteral("xito")), 1);
    EXPECT_TRUE(xito->regQuit());
    poker->node()->destroy();
    xito->node()->destroy();
    step();
}

} // namespace
} // namespace entry::test
