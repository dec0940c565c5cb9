/*
 * Takes the player from a lobby button to a game scene, or fetches a content game's bundle. Both
 * ways into a game stop at the login panel for a logged-out player; enterZone() records the game
 * in the app state and loads its scene, while EnterGame() clears tweens, routines and transfers
 * before a delayed load. LoadData() starts contentLoadRoutine(), which polls a BundleDownload
 * frame by frame and, when the first address stalls, hands over to a second run of itself on the
 * fallback address. Sizes from setContentInfo() serve the progress bar when the server declares no
 * length.
 */
#include "lobby/game_entry/game_entry.h"

#include "core/net/content_bundle.h"
#include "core/net/operator_settings.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_forms.h"
#include "entry/game_catalog.h"
#include "entry/shell.h"
#include "lobby/game_entry/download.h"
#include "lobby/game_entry/table.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"
#include "platform/services.h"

#include <QDebug>
#include <QDir>
#include <QUrl>

namespace lobby {

namespace {
// Shared by all GameEntry objects. Either one may be empty on its own, and contentAddress() then
// gives the game-data address for it.
QString g_firstAddress;
QString g_fallbackAddress;

constexpr int kLoadingTextSlot = entry::shellslot::kLoadingText;
const char* const kNotReady = "Tính năng đang phát triển.";

// Returns true whenever the player is logged out, even if neither opener exists, so a caller has
// to stop on true.
bool openLoginWhenLoggedOut()
{
    if (services::AppState::instance().isLoggedIn)
        return false;
    // The lobby's own opener: it asks for the country and the lost-password address first.
    if (LobbyControl* lobby = LobbyControl::instance())
        lobby->showLogPanel(QStringLiteral("log"));
    else if (entry::AccountForms* forms = entry::AccountForms::instance())
        forms->showLogPanel(QStringLiteral("log"));
    return true;
}
} // namespace

void GameEntry::setContentAddresses(const QString& first, const QString& fallback)
{
    g_firstAddress = first;
    g_fallbackAddress = fallback;
}

QString GameEntry::contentAddress(bool fallback)
{
    const QString& set = fallback ? g_fallbackAddress : g_firstAddress;
    return set.isEmpty() ? Utils::GameDataAddress() : set;
}

QString GameEntry::bundlePath(const QString& key)
{
    const QString file = Utils::AssetBundleFileName(key);
    if (file.isEmpty())
        return {};
    const QString folder = platform::services().dataFolder().subfolderPath(QStringLiteral("DLC"));
    // An empty result makes BundleDownload end at once with an error, which contentLoadRoutine()
    // reports like any failed transfer.
    return folder.isEmpty() ? QString() : folder + u'/' + file;
}

void GameEntry::enterZone(const QString& key)
{
    if (openLoginWhenLoggedOut())
        return;
    if (key.isEmpty()) {
        Utils::ShowError(QStringLiteral("Coming soon"));
        return;
    }
    // An unknown key is ignored without a message, unlike the empty key above.
    const auto game = zoneGameOf(key);
    if (!game)
        return;
    services::AppState& state = services::AppState::instance();
    // LastingHandlers::onBalanceChanged() later picks the tables to update by this key.
    state.currentGameKey = game->gameKey;
    state.currentGameTitle = game->title;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    engine::Engine* eng = engine();
    if (!eng)
        return;
    eng->routines().start(this, sceneRoutine(game->scene, game->wait, game->unscaledWait));
}

engine::Routine GameEntry::sceneRoutine(QString scene, double wait, bool unscaled)
{
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    services::AppState::instance().currentScreen = QStringLiteral("Lobby");
    if (engine::Engine* eng = engine())
        eng->scenes().load(scene);
    co_await engine::WaitSeconds{wait, unscaled};
}

// The scene name is taken by value: it is read after the wait, when the caller's string may be
// gone.
engine::Routine GameEntry::sceneAfterDelayRoutine(QString scene)
{
    co_await engine::WaitSeconds{1.0};
    if (engine::Engine* eng = engine())
        eng->scenes().load(scene);
}

void GameEntry::EnterGame(const QString& key)
{
    if (key == u"FACE") {
        Utils::ShowError(QString::fromUtf8(kNotReady));
        return;
    }
    if (openLoginWhenLoggedOut())
        return;
    selectContent(key);
    const entry::GameRow* game = entry::contentGame(key);
    engine::Engine* eng = engine();
    if (!game || !eng) {
        Utils::ShowError(QString::fromUtf8(kNotReady));
        return;
    }
    eng->tweens().killById(QStringLiteral("texttween"), false);
    eng->tweens().killById(QStringLiteral("noti"), false);
    // Every timed routine of the lobby, its parts' too (pot animations, the top slide, the
    // shop light); the scene is replaced a second later anyway.
    eng->routines().stopAll(node());
    for (const auto& part : node()->components())
        eng->routines().stopAll(part.get());
    // Only after the routines are stopped: contentLoadRoutine() holds a bare pointer into
    // m_downloads across frames.
    m_downloads = {};
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        if (engine::Text* text = shell->ldTextList.get(kLoadingTextSlot))
            text->setText(game->content->loadingText);
    // Has to follow the stopAll() calls, which would end this routine too, as it belongs to this
    // component.
    eng->routines().start(this, sceneAfterDelayRoutine(game->entryScene));
}

int GameEntry::selectContent(const QString& key)
{
    const entry::GameRow* game = entry::contentGame(key);
    if (!game)
        return -1;
    m_expectedSize = contentSize(key);
    return game->content->progressPicture;
}

void GameEntry::setContentInfo(const QString& key, std::int64_t size, int version)
{
    // A size of 0 is accepted and reads the same as no size at all; a second call for a key
    // overwrites the first.
    if (!entry::contentGame(key) || size < 0) {
        qCWarning(lcLobby) << "lobby: content info refused for" << key;
        return;
    }
    m_contentInfo[key] = {size, version};
}

std::int64_t GameEntry::contentSize(const QString& key) const
{
    const auto it = m_contentInfo.find(key);
    return it == m_contentInfo.end() ? 0 : it->second.size;
}

int GameEntry::contentVersion(const QString& key) const
{
    const auto it = m_contentInfo.find(key);
    return it == m_contentInfo.end() ? 0 : it->second.version;
}

void GameEntry::setLobbyImage(int entry, engine::Image* image)
{
    m_lobbyImgList[entry] = image;
}

engine::Image* GameEntry::lobbyImage(int entry) const
{
    const auto it = m_lobbyImgList.find(entry);
    return it == m_lobbyImgList.end() ? nullptr : it->second.get();
}

// The pictures sit inside the thing to show or hide: the progress fill inside its bar, the
// not-yet-downloaded mark inside the download button.
void GameEntry::showParentOf(int entry, bool show) const
{
    if (engine::Image* image = lobbyImage(entry))
        if (engine::Node* parent = image->node() ? image->node()->parent() : nullptr)
            parent->setActive(show);
}

void GameEntry::LoadData(const QString& key)
{
    if (m_downloadBusy[0] == 1 || !entry::contentGame(key))
        return;
    engine::Engine* eng = engine();
    if (!eng)
        return;
    // Set only once the engine is known to be there, so a start that was refused doesn't block
    // later ones.
    m_downloadBusy[0] = 1;
    eng->routines().start(this, contentLoadRoutine(key, false));
}

engine::Routine GameEntry::contentLoadRoutine(QString key, bool fallback)
{
    // The facts are kept: the routine outlives frames.
    const entry::ContentFacts game = *entry::contentGame(key)->content;
    const int slot = fallback ? 1 : 0;
    double lastPercent = 0;
    double stall = 0;
    if (!fallback)
        m_expectedSize = 0;
    const int picture = selectContent(key);
    if (engine::Image* image = lobbyImage(picture); image && !fallback)
        image->setFillAmount(0);
    showParentOf(picture, true);

    const QString target = bundlePath(key);
    // Address and file name are joined without a separator, so a content address has to bring its
    // own closing slash.
    const QUrl address(contentAddress(fallback) + Utils::AssetBundleFileName(key));
    // A fallback transfer of the same bundle aborts the first one.
    m_downloads[size_t(slot)] = std::make_unique<BundleDownload>(address, target);
    BundleDownload* download = m_downloads[size_t(slot)].get();

    while (!download->finished()) {
        co_await engine::NextFrame{};
        if (download->finished())
            break;
        const double progress = download->progress(m_expectedSize);
        if (engine::Image* image = lobbyImage(picture))
            image->setFillAmount(progress);
        // The fallback run has no stall timer and no further fallback; it goes on until the
        // transfer itself ends.
        if (fallback)
            continue;
        // Progress counts only in steps of more than 2 points: from 0, reaching 1.5% lets the
        // stall time grow, 2.1% resets it, and the next reset needs more than 4.1%. A slow but
        // steady transfer therefore also moves to the fallback when one step takes over 10
        // seconds.
        if (progress * 100 > lastPercent + kStepPercent) {
            lastPercent = progress * 100;
            stall = 0;
        } else if (engine::Engine* eng = engine()) {
            stall += eng->clock().deltaTime();
            if (stall > kStallSeconds) {
                // The busy flag stays 1 across the hand-over; the fallback run clears it when it
                // succeeds.
                eng->routines().start(this, contentLoadRoutine(key, true));
                co_return;
            }
        }
    }
    if (!download->succeeded()) {
        // downloadBusy stays set: this lobby starts no other download.
        Utils::ShowError(QStringLiteral("Đã xảy ra lỗi từ máy chủ."));
        co_return;
    }
    if (engine::Image* image = lobbyImage(picture))
        image->setFillAmount(1);
    co_await engine::WaitSeconds{0.5};
    // For picture 15 the mark is entry 16; hiding its parent takes the download button away.
    showParentOf(picture + 1, false);
    m_downloadBusy[0] = 0;
    // Written last, so a failed or stopped download leaves the stored version as it was.
    engine::Preferences::setInt(game.versionKey, contentVersion(key));
}

} // namespace lobby
