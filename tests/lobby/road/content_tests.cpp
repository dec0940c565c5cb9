// The content games of the lobby: the version file (parsed, fetched, handed to the game entry)
// and the tiles' enter and download buttons, against a small local web server.
#include "core/net/operator_settings.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/shell.h"
#include "lobby/game_entry/game_entry.h"
#include "lobby/lobby_control.h"
#include "lobby/version_file.h"
#include "platform/doubles/fixed_data_folder.h"
#include "platform/services.h"
#include "tests/lobby/road/road_world.h"
#include "tests/support/http_responder.h"
#include "tools/scripted_server/frames.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lobby::test {
namespace {

using namespace wire;
using Entry = VersionFile::Entry;

// Each case runs one whole file text through the parser and compares the full list, so the order
// of the entries counts as well as their values. A bad entry costs only itself: in
// "Chest|3,Fish|2|10" the chest lacks its size and is dropped, while the fish after it is kept.
TEST(VersionFileParse, KeepsGoodEntriesAndSkipsMalformedOnes)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<Entry> entries;
    };
    // Names come out as lower-case keys and may sit inside a longer word: "gameChest" gives
    // "chest", "app" matches no game, and "ChestFish" matches two and is dropped. Numbers are
    // plain digits, so even "+3" is refused. A size may exceed 32 bits (5000000000 is kept), but a
    // version has to fit an int.
    const Case cases[] = {
        {"three games", "Chest|3|1048576,Fish|2|2048,Bird|1|999",
         {{"chest", 3, 1048576}, {"fish", 2, 2048}, {"bird", 1, 999}}},
        {"trimmed, other entries ignored", "app|9|9, gameChest | 4 | 77 ,\nBird|5|6\n",
         {{"chest", 4, 77}, {"bird", 5, 6}}},
        {"a size past 32 bits", "Fish|1|5000000000", {{"fish", 1, 5000000000LL}}},
        {"too few fields", "Chest|3,Fish|2|10", {{"fish", 2, 10}}},
        {"not numbers", "Chest|x|1,Fish|2|ten,Bird|7|8", {{"bird", 7, 8}}},
        {"negative or signed", "Chest|-1|5,Fish|2|-5,Bird|+3|4", {}},
        {"a version past the int range", "Chest|99999999999|5", {}},
        {"two names in one entry", "ChestFish|1|2", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VersionFile::parse(QString::fromUtf8(c.text)), c.entries);
    }
}

// Answers GET requests by path with the bodies it holds (404 for others), then closes.
class WebFiles {
public:
    explicit WebFiles(const QHash<QByteArray, QByteArray>& files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            m_http.route(QString::fromLatin1(it.key()), {200, it.value(), {}, -1, false});
    }
    // The folder address that the lobby is given. Files are requested below it, so the paths
    // handed to the constructor have to start with "/gamedata/".
    QString gameData() const { return m_http.url(QStringLiteral("/gamedata/")).toString(); }

private:
    testsupport::HttpResponder m_http;
};

class ContentGames : public ::testing::Test {
protected:
    // Runs before start() loads the lobby, so bundles are looked up in the temporary folder. DLC
    // has to be created here because opening a QFile for writing creates the file but not its
    // folder.
    void SetUp() override
    {
        platform::services().setDataFolder(std::make_unique<platform::FixedDataFolder>(m_data.path()));
        QDir(m_data.path()).mkpath(QStringLiteral("DLC"));
    }
    // Both values outlive a single test, so they are put back for the next one.
    void TearDown() override
    {
        net::OperatorSettings::setGameDataAddress(QString());
        services::AppState::instance().isLoggedIn = false;
    }
    QString bundle(const char* key) const { return GameEntry::bundlePath(QString::fromLatin1(key)); }
    // ASSERT_TRUE needs a function returning void, and its failure leaves only this helper, not
    // the calling test. A file already at the path is overwritten.
    static void store(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The lobby of a logged-in player, its game data at `web`.
    bool start(const WebFiles& web)
    {
        // Set before the scene loads, since the lobby fetches the version file from this address
        // on its own.
        net::OperatorSettings::setGameDataAddress(web.gameData());
        if (!world.connect())
            return false;
        testsupport::ScriptedServer& s = world.server();
        s.on(code("APP.MAINTAIN"), testsupport::replySuccess(str("0") + str("0") + str(QString())));
        s.on(code("APP.NEW_VERSION"), testsupport::replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
        // Requests without a reply of their own get an empty success, so the tests need to script
        // only the two checks above.
        s.onUnmatched(testsupport::replySuccess());
        services::AppState::instance().isLoggedIn = true;
        world.loadScene(QStringLiteral("Lobby"));
        return LobbyControl::instance() != nullptr;
    }
    // Valid only after start() has returned true: neither the lobby nor its component is checked
    // for null here.
    GameEntry& games() { return *LobbyControl::instance()->node()->getComponent<GameEntry>(); }
    // The reference points into the current lobby's layout, so it must not be kept across a scene
    // change. Keys are lower case, as the parser gives them.
    const LobbyLayout::ContentTile& tile(const char* key)
    {
        for (const LobbyLayout::ContentTile& t : LobbyControl::instance()->layout().contentGames)
            if (t.key == QLatin1String(key))
                return t;
        // GoogleTest reports the exception as a failure of the running test, so a mistyped key
        // cannot pass unnoticed.
        throw std::logic_error("no tile");
    }

    // Declared before the world, so it is destroyed after it: the folder still exists while the
    // lobby shuts down.
    QTemporaryDir m_data;
    RoadWorld world{RoadWorld::Lobby::Real};
};

const QByteArray kBirdBundle(30000, 'b');

TEST_F(ContentGames, TheVersionFileReachesTheGameEntryAndDropsOlderBundles)
{
    // The last entry, "Fish|bad", has too few fields and must not disturb the fish's good entry
    // with version 3.
    WebFiles web({{"/gamedata/version.txt", "Chest|2|100,Fish|3|2048,Bird|4|" + QByteArray::number(kBirdBundle.size())
                                                + ",Fish|bad,"}});
    // The chest's stored bundle is older than the file's, the fish's is current.
    store(bundle("chest"), "old chest");
    store(bundle("fish"), "fish");
    // The version of a stored bundle is kept under "Version" plus the capitalised name. The chest
    // has 1 against the file's 2 and is dropped; the fish has 3 against 3 and stays.
    engine::Preferences::setInt(QStringLiteral("VersionChest"), 1);
    engine::Preferences::setInt(QStringLiteral("VersionFish"), 3);
    ASSERT_TRUE(start(web));
    // Stored bundles need no download button until the file is read.
    EXPECT_FALSE(tile("fish").download->node()->activeSelf());
    EXPECT_TRUE(tile("bird").download->node()->activeSelf());
    // The file arrives while the world steps. The bird's version serves as the sign that it has
    // been handled, because the bird has no stored version that could give 4 earlier.
    ASSERT_TRUE(world.stepUntil([&] { return games().contentVersion(QStringLiteral("bird")) == 4; }));
    EXPECT_EQ(games().contentSize(QStringLiteral("bird")), kBirdBundle.size());
    EXPECT_EQ(games().contentSize(QStringLiteral("chest")), 100);
    EXPECT_EQ(games().contentVersion(QStringLiteral("fish")), 3);
    EXPECT_FALSE(QFile::exists(bundle("chest")));
    // The stored fish is 4 bytes long while the file says 2048, and it is still kept: the version
    // decides, not the size on disk.
    EXPECT_TRUE(QFile::exists(bundle("fish")));
    EXPECT_TRUE(tile("chest").download->node()->activeSelf());
    EXPECT_FALSE(tile("fish").download->node()->activeSelf());
}

TEST_F(ContentGames, TheTilesDownloadAndEnter)
{
    WebFiles web({{"/gamedata/version.txt", "Bird|4|" + QByteArray::number(kBirdBundle.size())},
                  {"/gamedata/data-release-android-bird.dlc", kBirdBundle}});
    ASSERT_TRUE(start(web));
    // The download below is to be stored under version 4, so the version file has to be read
    // before the button is pressed.
    ASSERT_TRUE(world.stepUntil([&] { return games().contentVersion(QStringLiteral("bird")) == 4; }));
    const LobbyLayout& l = LobbyControl::instance()->layout();
    // Image 19 is the fill of the progress bar; its parent node is what gets shown and hidden.
    engine::Node* progress = l.lobbyImgList[19]->node()->parent();
    ASSERT_FALSE(progress->activeSelf());
    // The press acts at once: the two checks after it run without any step of the world in
    // between.
    tile("bird").download->invoke();
    EXPECT_TRUE(games().downloadBusy());
    EXPECT_TRUE(progress->activeSelf());
    // Done: the bundle is stored with the file's version and its download button goes.
    ASSERT_TRUE(world.stepUntil([&] { return !games().downloadBusy(); }));
    // This is the number compared with the version file at a later start, so it has to be written
    // along with the bundle.
    EXPECT_EQ(engine::Preferences::getInt(QStringLiteral("VersionBird")), 4);
    QFile stored(bundle("bird"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), kBirdBundle);
    EXPECT_FALSE(tile("bird").download->node()->activeSelf());
    EXPECT_DOUBLE_EQ(l.lobbyImgList[19]->fillAmount(), 1.0);

    entry::LoadingControl& shell = *entry::LoadingControl::instance();
    if (!shell.ldTextList.has(10)) // the loading text, where the shell's layout has none yet
        shell.ldTextList.set(10, shell.node()->createChild(QStringLiteral("LoadingText"))->addComponent<engine::Text>());
    // Entering writes the upper-case key to the shell's loading text within the call, so text 10
    // has to exist before the press.
    tile("bird").enter->invoke();
    EXPECT_EQ(shell.ldTextList.get(10)->text(), QStringLiteral("BIRD"));
}

} // namespace
} // namespace lobby::test
