/*
 * Resolves an avatar reference to a sprite and puts it on an image, in a routine that gives up
 * control while it waits. A loading sprite comes first; then either a built-in sprite is chosen by
 * number, or a download is decoded, scaled down and registered under a name made from its address.
 * The image and the shell can both go away during a wait, so they are checked again afterwards.
 * For the player's own avatar the sprite name also goes to the app state.
 */
#include "core/ui/avatar_loader.h"

#include "core/net/http_fetch.h"
#include "core/net/log_hook.h"
#include "core/net/shell_port.h"
#include "core/services/app_state.h"
#include "engine/object.h"
#include "engine/sprites.h"
#include "engine/widgets/image.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QUrl>

namespace Utils {

namespace {

constexpr int kBuiltInAvatarCount = 30;

// Accepts a null image, so callers can pass an expired weak reference. With no image or no shell
// it changes nothing, the app state included.
void showFallback(engine::Image* image, bool own)
{
    net::ShellPort* shell = net::shellPort();
    if (!image || !shell)
        return;
    const QString sprite = shell->avatarFallbackSprite();
    image->setSprite(sprite);
    if (own) {
        services::AppState::instance().myAvatarSprite = sprite;
        services::AppState::instance().myAvatarLoaded = true;
    }
}

// One name per address, so that showing the same avatar again replaces its picture instead of
// piling up copies.
QString spriteNameFor(const QString& reference)
{
    // Twenty hex digits are 80 bits of the digest, which keeps the name short and a clash between
    // two addresses very unlikely.
    const QByteArray digest = QCryptographicHash::hash(reference.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("avatar@") + QString::fromLatin1(digest.left(20));
}

} // namespace

std::optional<int> BuiltInAvatarIndex(const QString& reference)
{
    bool ok = false;
    // 64-bit: names made from unsigned 32-bit player ids run past the int range.
    qlonglong n = reference.mid(4).toLongLong(&ok);
    // The number may start one character later: "fake12" gives 12 at once, while "fake_12" fails
    // on "_12" and then gives 12 from index 5.
    if (!ok)
        n = reference.mid(5).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // A remainder that never goes negative: "fake-7" is picture 23, not an index of -7.
    return int(((n % kBuiltInAvatarCount) + kBuiltInAvatarCount) % kBuiltInAvatarCount);
}

QImage DecodeAvatar(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    // The declared size is checked before decoding, so an oversized picture is refused without
    // allocating its pixels. A format that declares no size is caught by the check after reading.
    const QSize declared = reader.size();
    if (declared.isValid() && (declared.width() > kMaxAvatarSide || declared.height() > kMaxAvatarSide))
        return {};
    QImage picture;
    if (!reader.read(&picture) || picture.width() > kMaxAvatarSide || picture.height() > kMaxAvatarSide)
        return {};
    return picture;
}

engine::Routine LoadImageRoutine(engine::Image* image, QString reference, bool own, bool plain)
{
    // The image can be destroyed while the routine is suspended, and the weak reference then tests
    // as null.
    engine::Weak<engine::Image> target(image);
    net::ShellPort* shell = net::shellPort();
    if (!target)
        co_return;
    if (!shell) {
        Log(QStringLiteral("[NO SHELL] avatar ") + reference, QStringLiteral("red"));
        co_return;
    }
    target->setSprite(shell->avatarLoadingSprite());

    if (reference.contains(u"fake")) {
        target->setCornerRadius(0);
        co_await engine::WaitSeconds{0.1};
        const std::optional<int> index = BuiltInAvatarIndex(reference);
        // The shell may have changed during the wait, so the earlier pointer must not be used.
        shell = net::shellPort();
        if (!index) {
            Log(QStringLiteral("avatar reference without a number: ") + reference, QStringLiteral("red"));
            co_return; // the loading picture stays
        }
        if (!target || !shell)
            co_return;
        const QString sprite = shell->builtInAvatarSprite(*index);
        target->setSprite(sprite);
        if (own) {
            services::AppState::instance().myAvatarSprite = sprite;
            services::AppState::instance().myAvatarLoaded = true;
        }
        co_return;
    }

    if (plain)
        target->setCornerRadius(0);
    const QUrl address(reference);
    if (!net::HttpFetch::isWebAddress(address)) {
        Log(QStringLiteral("avatar address is not http(s): ") + reference, QStringLiteral("red"));
        showFallback(target.get(), own);
        co_return;
    }
    QImage picture;
    {
        // The block ends the download's life before the next wait, so its body must be decoded
        // inside. The lambda's reference to it stays valid because locals live in the coroutine
        // frame.
        net::HttpFetch fetch(address, kMaxAvatarBytes);
        co_await engine::WaitUntil{[&fetch] { return fetch.finished(); }};
        if (fetch.succeeded())
            picture = DecodeAvatar(fetch.body());
        else
            Log(QStringLiteral("avatar download failed: ") + fetch.errorText(), QStringLiteral("red"));
    }
    co_await engine::WaitSeconds{0.2, true};
    // A failed download and undecodable bytes both arrive here as a null picture.
    if (picture.isNull()) {
        showFallback(target.get(), own);
        co_return;
    }

    // Proportions are kept, so 1024 by 768 becomes 512 by 384; smaller pictures are not enlarged.
    if (picture.width() > kStoredAvatarSide || picture.height() > kStoredAvatarSide)
        picture = picture.scaled(kStoredAvatarSide, kStoredAvatarSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString sprite = spriteNameFor(reference);
    // The picture is registered before its name is set on the image. If the image is gone, nothing
    // is registered and the fallback call does nothing.
    if (!target || !engine::Sprites::addImage(sprite, picture)) {
        showFallback(target.get(), own);
        co_return;
    }
    target->setSprite(sprite);
    if (own)
        services::AppState::instance().myAvatarSprite = sprite;
}

} // namespace Utils
