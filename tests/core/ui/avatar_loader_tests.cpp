// The avatar loader: built-in pictures, refused addresses, and real downloads over loopback.
#include "core/ui/avatar_loader.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/sprites.h"
#include "engine/widgets/image.h"
#include "tests/support/engine_steps.h"
#include "tests/support/http_responder.h"
#include "tests/support/recording_shell.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <functional>

namespace Utils {
namespace {

using testsupport::HttpResponder;

// Encodes a picture of one colour in memory, which lets a test choose exact dimensions without
// fixture files. The buffer writes straight into the returned bytes.
QByteArray png(int w, int h, QColor color = QColor(200, 40, 40))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A seat's picture; the recording shell names the loading, fallback and built-in sprites.
struct Avatar {
    // Members are built in this order: the shell exists before the engine, and the node and image
    // need the engine. Moving a line changes what the later initializers can use.
    testsupport::RecordingShell shell;
    engine::Engine engine;
    engine::Node* node = engine.root().createChild(QStringLiteral("Seat"));
    engine::Image* image = node->addComponent<engine::Image>(QStringLiteral("seat_empty"));
    engine::RoutineId id = 0;

    Avatar()
    {
        // AppState is process-wide and the loader writes the player's own avatar there, so it is
        // reset both here and in the destructor.
        services::AppState::instance().resetAppState();
        // A radius of 50 stands for the round mask, so a test can tell a kept mask (50) from a
        // dropped one (0).
        image->setCornerRadius(50);
    }
    ~Avatar() { services::AppState::instance().resetAppState(); }
    void load(const QString& reference, bool own = false, bool plain = false)
    {
        // With own set, the result also goes to AppState; with plain set, the mask is dropped. The
        // routine belongs to the seat's node, and the id is kept so that running() can follow it.
        id = engine.routines().start(node, Utils::LoadImageRoutine(image, reference, own, plain));
    }
    bool running() { return engine.routines().isRunning(id); }
    void step(double seconds) { testsupport::stepFor(engine, seconds); }
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        // The result is false when the condition did not come true in time, which is why callers
        // assert on it.
        return testsupport::stepUntil(engine, done, timeoutMs);
    }
    bool finish(int timeoutMs = 5000)
    {
        return stepUntil([this] { return !running(); }, timeoutMs);
    }
};

TEST(LoadImageTest, FakeReferencesShowBuiltInPicturesAfterATenthOfASecond)
{
    struct Row {
        const char* reference;
        int index;
    };
    // The index is the number modulo 30, brought into 0 to 29 for negatives: 47 gives 17, -7 gives
    // 23 and -61 gives 29. The last two rows need more than 32 bits: 4294967295 gives 15, where a
    // wrap to -1 would have given 29.
    const Row rows[] = {{"fake47", 17}, {"fake_7", 7}, {"fake-7", 23}, {"fake-30", 0}, {"fake29", 29}, {"fake_-61", 29},
                        {"fake2147483653", 13}, {"fake4294967295", 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reference);
        Avatar a;
        a.load(QString::fromLatin1(row.reference), true);
        EXPECT_EQ(a.image->sprite(), a.shell.avatarLoadingSprite());
        EXPECT_EQ(a.image->cornerRadius(), 0) << "built-in pictures go without the round mask";
        a.step(0.05);
        EXPECT_EQ(a.image->sprite(), a.shell.avatarLoadingSprite());
        // Together with the step before, 0.11 s have passed, just over the tenth of a second.
        a.step(0.06);
        EXPECT_EQ(a.image->sprite(), a.shell.builtInAvatarSprite(row.index));
        EXPECT_FALSE(a.running());
        EXPECT_EQ(services::AppState::instance().myAvatarSprite, a.shell.builtInAvatarSprite(row.index));
        EXPECT_TRUE(services::AppState::instance().myAvatarLoaded);
    }
}

// The routine still ends, but it writes neither the image nor AppState, although the reference was
// loaded as the player's own.
TEST(LoadImageTest, AFakeReferenceWithoutANumberKeepsTheLoadingPicture)
{
    Avatar a;
    a.load(QStringLiteral("fake"), true);
    a.step(0.2);
    EXPECT_FALSE(a.running());
    EXPECT_EQ(a.image->sprite(), a.shell.avatarLoadingSprite());
    EXPECT_TRUE(services::AppState::instance().myAvatarSprite.isEmpty());
    EXPECT_FALSE(services::AppState::instance().myAvatarLoaded);
}

TEST(LoadImageTest, OnlyWebAddressesAreDownloaded)
{
    // Running so that an unwanted download has somewhere to arrive; the count at the end shows
    // that none did.
    HttpResponder http;
    const QString refused[] = {
        QStringLiteral("ftp://127.0.0.1/a.png"), QStringLiteral("file:///etc/hostname"),
        QStringLiteral("/etc/hostname"),         QStringLiteral("javascript:alert(1)"),
        QStringLiteral(""),                      QStringLiteral("http:///no-host.png"),
    };
    for (const QString& reference : refused) {
        SCOPED_TRACE(reference.toStdString());
        Avatar a;
        a.load(reference, true);
        // Straight to the fallback: no download, no wait.
        EXPECT_EQ(a.image->sprite(), a.shell.avatarFallbackSprite());
        // No step has been made, so the routine must reach its end within the call that starts it.
        EXPECT_FALSE(a.running());
        EXPECT_EQ(services::AppState::instance().myAvatarSprite, a.shell.avatarFallbackSprite());
        EXPECT_TRUE(services::AppState::instance().myAvatarLoaded);
    }
    EXPECT_EQ(http.requestCount(), 0);
}

TEST(LoadImageTest, DownloadsShowThePictureOrTheFallback)
{
    HttpResponder http;
    // Good pictures come small, large and through a redirect. Each bad one fails in its own way:
    // bytes that are no picture, a tiny picture declared as 100 MiB, a 9 MiB body, a picture 5000
    // pixels wide, and an answer without content. "/missing.png" is left without a route.
    http.route(QStringLiteral("/ok.png"), {200, png(64, 48), {}, -1});
    http.route(QStringLiteral("/big.png"), {200, png(1200, 900), {}, -1});
    http.route(QStringLiteral("/moved.png"), {302, {}, {"Location: /ok.png"}, -1});
    http.route(QStringLiteral("/garbage.png"), {200, QByteArray(3000, '\x5a') + "\x89PNG junk", {}, -1});
    http.route(QStringLiteral("/declared-huge.png"), {200, png(8, 8), {}, 100 * 1024 * 1024});
    http.route(QStringLiteral("/endless.png"), {200, QByteArray(9 * 1024 * 1024, '\x01'), {}, -2});
    http.route(QStringLiteral("/too-wide.png"), {200, png(5000, 4), {}, -1});
    http.route(QStringLiteral("/empty.png"), {204, {}, {}, -1});

    struct Row {
        const char* path;
        bool picture;
    };
    const Row rows[] = {
        {"/ok.png", true},           {"/big.png", true},           {"/moved.png", true},
        {"/missing.png", false},     {"/garbage.png", false},      {"/declared-huge.png", false},
        {"/endless.png", false},     {"/too-wide.png", false},     {"/empty.png", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Avatar a;
        // Set by hand so that the check for a downloaded picture shows the loader did not turn it
        // on.
        services::AppState::instance().myAvatarLoaded = false;
        a.load(http.url(QString::fromLatin1(row.path)).toString(), true, false);
        EXPECT_EQ(a.image->sprite(), a.shell.avatarLoadingSprite());
        EXPECT_EQ(a.image->cornerRadius(), 50) << "a downloaded avatar keeps its mask unless plain";
        ASSERT_TRUE(a.finish());
        const QString sprite = a.image->sprite();
        if (row.picture) {
            EXPECT_TRUE(sprite.startsWith(u"avatar@")) << sprite.toStdString();
            // The name alone is not enough; the sprite must be registered under it to be drawn.
            EXPECT_TRUE(engine::Sprites::has(sprite));
            EXPECT_EQ(services::AppState::instance().myAvatarSprite, sprite);
            EXPECT_FALSE(services::AppState::instance().myAvatarLoaded) << "a downloaded picture keeps the mask";
        } else {
            EXPECT_EQ(sprite, a.shell.avatarFallbackSprite());
            EXPECT_EQ(services::AppState::instance().myAvatarSprite, a.shell.avatarFallbackSprite());
            // The flag is true after a built-in or fallback picture and stays false after a
            // downloaded one, so despite its name it does not mean that a download succeeded.
            EXPECT_TRUE(services::AppState::instance().myAvatarLoaded);
        }
    }
}

TEST(LoadImageTest, PlainDropsTheMaskAndTheWaitAfterTheDownloadIsRealTime)
{
    HttpResponder http;
    http.route(QStringLiteral("/ok.png"), {200, png(16, 16), {}, -1});
    Avatar a;
    a.load(http.url(QStringLiteral("/ok.png")).toString(), false, true);
    EXPECT_EQ(a.image->cornerRadius(), 0);
    // Wait for the request first; the clock is stopped only once the download is under way.
    ASSERT_TRUE(a.stepUntil([&http] { return http.requestCount() == 1; }));
    // Game time stopped: the 0.2 s after the download still pass.
    a.engine.clock().setTimeScale(0);
    // With a time scale of 0, a wait in game time would never end and this would run into its
    // timeout.
    ASSERT_TRUE(a.finish());
    EXPECT_TRUE(a.image->sprite().startsWith(u"avatar@"));
    EXPECT_TRUE(services::AppState::instance().myAvatarSprite.isEmpty()) << "not the player's own";
}

TEST(LoadImageTest, AnImageDestroyedDuringTheDownloadIsLeftAlone)
{
    HttpResponder http;
    http.route(QStringLiteral("/ok.png"), {200, png(16, 16), {}, -1});
    Avatar a;
    engine::Node* screen = a.engine.root().createChild(QStringLiteral("Screen"));
    // Started on another node than the image's, because destroying the seat would otherwise end
    // the routine too. Here it runs on and has to notice by itself that its image is gone. The id
    // is stored so that finish() can watch it.
    a.id = a.engine.routines().start(screen, Utils::LoadImageRoutine(a.image, http.url("/ok.png").toString(), true, false));
    a.node->destroy();
    ASSERT_TRUE(a.finish());
    // Loaded as the player's own, yet AppState stays untouched once the image is gone.
    EXPECT_TRUE(services::AppState::instance().myAvatarSprite.isEmpty());
    EXPECT_FALSE(services::AppState::instance().myAvatarLoaded);
}

TEST(LoadImageTest, DecodeRefusesPicturesLargerThanTheLimit)
{
    // The limit itself is allowed, and one pixel more in either direction is refused. A null image
    // is the sign of refusal, also for empty input and for a bare GIF header.
    EXPECT_FALSE(Utils::DecodeAvatar(png(Utils::kMaxAvatarSide, 2)).isNull());
    EXPECT_TRUE(Utils::DecodeAvatar(png(Utils::kMaxAvatarSide + 1, 2)).isNull());
    EXPECT_TRUE(Utils::DecodeAvatar(png(2, Utils::kMaxAvatarSide + 1)).isNull());
    EXPECT_TRUE(Utils::DecodeAvatar(QByteArray()).isNull());
    EXPECT_TRUE(Utils::DecodeAvatar(QByteArray("GIF89a\x01")).isNull());
}

} // namespace
} // namespace Utils
