#pragma once

#include "engine/routine.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace engine {
class Image;
}

namespace Utils {

// Largest avatar download accepted, in bytes and in pixels per side.
constexpr qint64 kMaxAvatarBytes = 8 * 1024 * 1024;
constexpr int kMaxAvatarSide = 4096;
// Downloaded pictures are kept at most this large; an avatar never needs more.
constexpr int kStoredAvatarSide = 512;

// The built-in picture of a "fake" reference: the number from index 4 on, else from index 5
// on, as a remainder 0 to 29 (negative numbers too). Nothing when neither part is a number.
std::optional<int> BuiltInAvatarIndex(const QString& reference);

// The picture in downloaded bytes, or a null image for bytes that are not a picture or whose
// picture is larger than kMaxAvatarSide on a side.
QImage DecodeAvatar(const QByteArray& bytes);

// Fills `image` with a player's avatar: the shell's loading picture at once, then a built-in
// picture for a "fake" reference (after 0.1 s), or the download of an http(s) address, or the
// shell's fallback picture when the download fails or the address is of another kind. With
// `own`, the result is also the player's own avatar in the app state. `plain` drops the round
// mask (the image's corner radius) for a downloaded picture; built-in ones never have it.
// Start it on the screen object that shows the image; it ends with that object.
engine::Routine LoadImageRoutine(engine::Image* image, QString reference, bool own, bool plain);

} // namespace Utils
