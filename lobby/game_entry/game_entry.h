#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {
class Image;
}

namespace lobby {

class BundleDownload;

// Entering a game from the lobby: the game buttons name the game in the app state and load its
// scene; the content games' buttons load their scene or download their bundle into the data
// folder under "DLC/". Lives on the lobby's node; its routines end with the lobby.
class GameEntry : public engine::Component {
public:
    static constexpr double kStallSeconds = 10;
    static constexpr double kStepPercent = 2;

    // The lobby's game buttons.
    void enterZone(const QString& key);
    // The content games' buttons: load the game's scene one second later.
    void EnterGame(const QString& key);
    // Starts the download of a content game's bundle, unless one started here still runs.
    void LoadData(const QString& key);
    // The progress picture of a content key (15, 17, 19; -1 for any other), and expectedSize
    // becomes that game's size.
    int selectContent(const QString& key);

    // The lobby's pictures by entry (progress pictures and their finished marks).
    void setLobbyImage(int entry, engine::Image* image);
    // Size in bytes and version of a content game ("chest", "fish", "bird"), from the lobby's
    // version file; both 0 until set.
    void setContentInfo(const QString& key, std::int64_t size, int version);
    // 0 for a key without content or before the version file set it.
    std::int64_t contentSize(const QString& key) const;
    int contentVersion(const QString& key) const;
    // Where bundles come from, the first attempt and the fallback; both default to the
    // game-data address.
    static void setContentAddresses(const QString& first, const QString& fallback);
    static QString contentAddress(bool fallback);

    bool downloadBusy() const { return m_downloadBusy[0] == 1; }
    std::int64_t expectedSize() const { return m_expectedSize; }
    // The bundle's file in the data folder; empty for a key without one or no data folder.
    static QString bundlePath(const QString& key);

private:
    engine::Routine sceneRoutine(QString scene, double wait, bool unscaled);
    engine::Routine sceneAfterDelayRoutine(QString scene);
    engine::Routine contentLoadRoutine(QString key, bool fallback);
    engine::Image* lobbyImage(int entry) const;
    void showParentOf(int entry, bool show) const;

    std::array<int, 2> m_downloadBusy{};
    std::int64_t m_expectedSize = 0;
    struct ContentInfo {
        std::int64_t size = 0;
        int version = 0;
    };
    std::map<QString, ContentInfo> m_contentInfo; // by content key
    std::map<int, engine::Weak<engine::Image>> m_lobbyImgList;
    // The transfers this lobby started; dropping them aborts them.
    std::array<std::unique_ptr<BundleDownload>, 2> m_downloads;
};

} // namespace lobby
