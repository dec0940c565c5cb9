/*
 * Fetches the list of bundle versions when the lobby starts and brings the stored bundles in line
 * with it. start() launches fetchRoutine, which waits for the download, runs the text through
 * parse() and apply(), and shows the download buttons of the bundles that were removed. A failed
 * download or a missing GameEntry ends the routine with the stored files untouched.
 */
#include "lobby/version_file.h"

#include "core/net/http_fetch.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "entry/game_catalog.h"
#include "lobby/game_entry/game_entry.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"

#include <QDebug>
#include <QFile>
#include <QUrl>
#include <limits>
#include <optional>

namespace lobby {

namespace {

// Accepts " 12 " as 12. The check on the first character is needed because toLongLong also takes a
// sign: "+5" and "-0" would pass the other tests. The empty test stands before front(), which must
// not be called on an empty string.
std::optional<std::int64_t> number(const QString& field)
{
    const QString trimmed = field.trimmed();
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    // Digits only: no sign, no spaces inside.
    if (!ok || value < 0 || trimmed.isEmpty() || !trimmed.front().isDigit())
        return std::nullopt;
    return value;
}

} // namespace

// Defined here, where HttpFetch is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
VersionFile::VersionFile() = default;
VersionFile::~VersionFile() = default;

std::vector<VersionFile::Entry> VersionFile::parse(const QString& text)
{
    std::vector<Entry> out;
    for (const QString& entry : text.split(u',')) {
        // The catalog's content games, by the name the file gives each.
        const entry::ContentFacts* named = nullptr;
        int matches = 0;
        // Every row is tried even after a hit, so that an entry containing the names of two games
        // is noticed and skipped below instead of going to one of them.
        for (const entry::GameRow& game : entry::GameCatalog::instance().rows())
            if (game.content && !game.content->versionName.isEmpty() && entry.contains(game.content->versionName)) {
                named = &*game.content;
                ++matches;
            }
        if (!named)
            continue;
        // "Chest|12|5000" gives version 12 and size 5000. Fields after the third are ignored; with
        // fewer than three both values become -1 and the entry is skipped.
        const QStringList fields = entry.split(u'|');
        // -1: no number there.
        const qlonglong version = fields.size() >= 3 ? number(fields[1]).value_or(-1) : -1;
        const qlonglong size = fields.size() >= 3 ? number(fields[2]).value_or(-1) : -1;
        // The version is narrowed to int below, hence the upper limit; the size stays 64-bit.
        if (matches > 1 || version < 0 || size < 0 || version > std::numeric_limits<int>::max()) {
            qCWarning(lcLobby) << "lobby: version file entry skipped:" << entry.left(80);
            continue;
        }
        out.push_back({named->key, int(version), size});
    }
    return out;
}

QStringList VersionFile::apply(const std::vector<Entry>& entries, GameEntry& games)
{
    QStringList dropped;
    for (const Entry& e : entries) {
        // Done for every entry, before the checks that decide about the stored file.
        games.setContentInfo(e.key, e.size, e.version);
        const entry::GameRow* row = entry::contentGame(e.key);
        const entry::ContentFacts* game = row ? &*row->content : nullptr;
        // Without a recorded version there is nothing to compare, so the file is left alone.
        if (!game || !engine::Preferences::hasKey(game->versionKey))
            continue;
        const QString path = GameEntry::bundlePath(e.key);
        // A stored 3 against a listed 4 removes the file; equal or newer is kept. The key is
        // reported only if the removal worked.
        if (engine::Preferences::getInt(game->versionKey) < e.version && !path.isEmpty() && QFile::exists(path)) {
            qCInfo(lcLobby) << "lobby: stored bundle" << e.key << "is older than version" << e.version << "- removed";
            if (QFile::remove(path))
                dropped.append(e.key);
        }
    }
    return dropped;
}

void VersionFile::start()
{
    LobbyControl* lobby = node()->getComponent<LobbyControl>();
    // Only the node carrying the live LobbyControl fetches, and only with an address set.
    if (!lobby || LobbyControl::instance() != lobby || lobby->versionFileUrl.isEmpty())
        return;
    if (engine::Engine* eng = engine())
        eng->routines().start(this, fetchRoutine(lobby->versionFileUrl));
}

// The address is taken by value because the coroutine outlives the call that started it.
engine::Routine VersionFile::fetchRoutine(QString address)
{
    m_fetch = std::make_unique<net::HttpFetch>(QUrl(address), kMaxBytes);
    co_await engine::WaitUntil{[this] { return m_fetch->finished(); }};
    // Moved into a local so that the download is freed when the routine ends, not with the
    // component.
    const std::unique_ptr<net::HttpFetch> fetch = std::move(m_fetch);
    if (!fetch->succeeded()) {
        qCWarning(lcLobby) << "lobby: no version file:" << fetch->errorText();
        co_return;
    }
    GameEntry* games = node()->getComponent<GameEntry>();
    if (!games)
        co_return;
    const QStringList dropped = apply(parse(QString::fromUtf8(fetch->body())), *games);
    // A dropped bundle is to be downloaded again.
    if (const LobbyControl* lobby = node()->getComponent<LobbyControl>())
        for (const LobbyLayout::ContentTile& tile : lobby->layout().contentGames)
            if (tile.download && dropped.contains(tile.key))
                tile.download->node()->setActive(true);
}

} // namespace lobby
