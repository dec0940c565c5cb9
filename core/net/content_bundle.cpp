/*
 * Finds a game key's bundle file name by scanning a small fixed table from the top.
 */
#include "core/net/content_bundle.h"

#include <QLatin1StringView>

namespace Utils {

namespace {

// Both views point into string literals, which live as long as the program, so the table needs no
// allocation.
struct Bundle
{
    QLatin1StringView gameKey;
    QLatin1StringView fileName;
};

// File names are spelled out because they don't follow from the key: "ctn" maps to an "avenger"
// file, and "main" to one without a suffix.
constexpr Bundle kBundles[] = {
    {QLatin1StringView("event"), QLatin1StringView("data-release-android-event.dlc")},
    {QLatin1StringView("mnp"), QLatin1StringView("data-release-android-mnp.dlc")},
    {QLatin1StringView("xeng"), QLatin1StringView("data-release-android-xeng.dlc")},
    {QLatin1StringView("ctn"), QLatin1StringView("data-release-android-avenger.dlc")},
    {QLatin1StringView("zda"), QLatin1StringView("data-release-android-zda.dlc")},
    {QLatin1StringView("frt"), QLatin1StringView("data-release-android-dragonball.dlc")},
    {QLatin1StringView("sl7"), QLatin1StringView("data-release-android-monkeyking.dlc")},
    {QLatin1StringView("main"), QLatin1StringView("data-release-android.dlc")},
    {QLatin1StringView("chest"), QLatin1StringView("data-release-android-chest.dlc")},
    {QLatin1StringView("fish"), QLatin1StringView("data-release-android-fish.dlc")},
    {QLatin1StringView("bird"), QLatin1StringView("data-release-android-bird.dlc")},
};

} // namespace

QString AssetBundleFileName(const QString& gameKey)
{
    // The comparison is exact and case-sensitive, so "CTN" finds nothing.
    for (const Bundle& bundle : kBundles) {
        if (gameKey == bundle.gameKey)
            return QString(bundle.fileName);
    }
    return QString();
}

} // namespace Utils
