#pragma once

#include <QString>

namespace Utils {

// The downloadable content bundle of a game key ("ctn" -> "data-release-android-avenger.dlc");
// the empty text for a key that has no bundle.
QString AssetBundleFileName(const QString& gameKey);

} // namespace Utils
