// Card ids, their names and pictures; a bad id from the server is drawn as a back.
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/common/card_node.h"
#include "games/cards/common/card_registry.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprites.h"

#include <QImage>
#include <QPainter>
#include <climits>
#include <gtest/gtest.h>

#include <vector>

namespace games::cards {
namespace {

// An id is suit * 13 + rank, with the suits in the order spades, clubs, diamonds, hearts and the
// ace as rank 0. So 36 = 2 * 13 + 10 is the jack of diamonds. The picture name is the id plus one,
// here "37", and cardOfPicture must lead back to the same id.
TEST(CardIds, SuitRankNamesAndPictures)
{
    struct Case {
        int id;
        int suit;
        int rank;
        const char* log;
        const char* picture;
        bool red;
    };
    const Case cases[] = {
        {51, Hearts, 12, "K cơ", "52", true},
        {13, Clubs, 0, "A tép", "14", false},
        {2, Spades, 2, "3bích", "3", false},
        {40, Hearts, 1, "2cơ", "41", true},
        {0, Spades, 0, "A bích", "1", false},
        {9, Spades, 9, "10bích", "10", false},
        {36, Diamonds, 10, "J rô", "37", true},
        {24, Clubs, 11, "Q tép", "25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(isCardId(c.id));
        EXPECT_EQ(suitOf(c.id), c.suit);
        EXPECT_EQ(rankOf(c.id), c.rank);
        EXPECT_EQ(cardLogName(c.id), QString::fromUtf8(c.log));
        EXPECT_EQ(facePicture(c.id), QString::fromLatin1(c.picture));
        EXPECT_EQ(cardOfPicture(facePicture(c.id)), c.id);
        EXPECT_EQ(isRed(c.id), c.red);
    }
}

TEST(CardIds, ABadIdIsNoCardAndShowsTheBack)
{
    // The list holds both neighbours of the valid range 0 to 51, the ends of a signed byte and the
    // ends of int. The range has to be checked before any arithmetic: adding one to INT_MAX for a
    // picture name would overflow.
    for (const int id : {-1, 52, 53, 127, -128, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(isCardId(id));
        EXPECT_EQ(suitOf(id), -1);
        EXPECT_EQ(rankOf(id), -1);
        EXPECT_FALSE(isRed(id));
        EXPECT_EQ(facePicture(id), backPicture());
        EXPECT_EQ(cardLogName(id), QStringLiteral("?") + QString::number(id));
    }
}

TEST(CardIds, OnlyTheFaceNamesNameACard)
{
    struct Case {
        const char* name;
        int id;
    };
    // The name has to match exactly what facePicture writes. Leading zeros, signs, blanks and
    // trailing letters are refused, although a lenient number parser could read some of them as a
    // valid card.
    const Case cases[] = {
        {"1", 0}, {"52", 51}, {"14", 13}, {"53", -1}, {"0", -1}, {"01", -1}, {"", -1},
        {"+5", -1}, {"5 ", -1}, {"-1", -1}, {"card_back", -1}, {"100", -1}, {"5x", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardOfPicture(QString::fromLatin1(c.name)), c.id) << c.name;
}

// Runs a paint function on a fresh transparent image of fixed size, so two results can be compared
// pixel by pixel.
QImage painted(const std::function<void(QPainter&, const QRectF&)>& paint)
{
    QImage image(110, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p, QRectF(0, 0, 110, 150));
    // The painter must finish before the image is returned, because it may not stay active on an
    // image that is being handed out.
    p.end();
    return image;
}

// Counts clearly red pixels. The alpha limit leaves out transparent ground and faint edges; the
// limits on green and blue leave out white and other light colours.
int reddish(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.alpha() > 200 && c.red() > 150 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    return n;
}

TEST(CardArt, FacesAreRedOrBlackAndABadIdPaintsTheBack)
{
    const QImage back = painted([](QPainter& p, const QRectF& r) { paintCardBack(p, r); });
    // A bad id has to give exactly the image of the back, not merely something without a face.
    for (const int bad : {-1, 52, 200})
        EXPECT_EQ(painted([bad](QPainter& p, const QRectF& r) { paintCardFace(p, r, bad); }), back) << bad;

    const QImage kingOfHearts = painted([](QPainter& p, const QRectF& r) { paintCardFace(p, r, 51); });
    const QImage aceOfSpades = painted([](QPainter& p, const QRectF& r) { paintCardFace(p, r, 0); });
    // The limit of 200 is small against the 16500 pixels of the image; it asks for a visible
    // amount of red, not for a particular drawing.
    EXPECT_GT(reddish(kingOfHearts), 200);
    EXPECT_EQ(reddish(aceOfSpades), 0);
    EXPECT_NE(kingOfHearts, back);
    // Every face differs from every other.
    std::vector<QImage> faces;
    for (int id = 0; id < kCardCount; ++id)
        faces.push_back(painted([id](QPainter& p, const QRectF& r) { paintCardFace(p, r, id); }));
    // Starting b after a compares each pair once, 1326 in all. The assertion stops at the first
    // equal pair and names both ids.
    for (int a = 0; a < kCardCount; ++a)
        for (int b = a + 1; b < kCardCount; ++b)
            ASSERT_NE(faces[size_t(a)], faces[size_t(b)]) << a << " " << b;
}

TEST(CardArt, PaintersAnswerTheirOwnNamesOnly)
{
    // The sprite lookups below depend on this registration.
    registerCardPainters();
    EXPECT_TRUE(engine::Sprites::has(QStringLiteral("1")));
    EXPECT_TRUE(engine::Sprites::has(QStringLiteral("52")));
    EXPECT_TRUE(engine::Sprites::has(backPicture()));
    auto sprite = [](const QString& name) {
        return painted([&name](QPainter& p, const QRectF& r) { engine::Sprites::draw(p, r, name); });
    };
    EXPECT_EQ(sprite(QStringLiteral("52")), painted([](QPainter& p, const QRectF& r) { paintCardFace(p, r, 51); }));
    EXPECT_EQ(sprite(backPicture()), painted([](QPainter& p, const QRectF& r) { paintCardBack(p, r); }));
    // "5x" falls to the painter of "5", which leaves it to the placeholder of a missing picture.
    EXPECT_NE(sprite(QStringLiteral("5x")), sprite(QStringLiteral("5")));
    // "40" is the ace of hearts, id 39, a red card. No red pixel under "40x" therefore shows that
    // the face wasn't painted for the longer name.
    EXPECT_EQ(reddish(sprite(QStringLiteral("40x"))), 0);
}

TEST(CardNodes, ABadIdIsMadeAndTurnedAsABack)
{
    engine::Engine engine;
    CardRegistry registry;
    // A bad id still yields a node, so callers needn't handle a missing card. The same node can
    // later show a real face and go back again.
    engine::Node* card = registry.make(&engine.root(), 52, CardSide::Face);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(cardPicture(card), backPicture());
    showFace(card, 7);
    EXPECT_EQ(cardPicture(card), QStringLiteral("8"));
    showFace(card, -3);
    EXPECT_EQ(cardPicture(card), backPicture());
    ASSERT_NE(cardBorder(card), nullptr);
    EXPECT_FALSE(cardBorder(card)->activeSelf());
}

TEST(CardRegistry, ClearDestroysEveryCardEvenWhenSomeAreGone)
{
    engine::Engine engine;
    CardRegistry registry;
    engine::Node* a = registry.make(&engine.root(), 1, CardSide::Face);
    engine::Node* b = registry.make(&engine.root(), 2, CardSide::Back);
    engine::Node* c = makeCardNode(&engine.root(), 3, CardSide::Face);
    registry.adopt(c);
    // Adopting a card a second time, or a null pointer, changes nothing: two cards made and one
    // adopted give 3.
    registry.adopt(c);
    registry.adopt(nullptr);
    EXPECT_EQ(registry.count(), 3);
    // This card is destroyed behind the registry's back; after the next frame it must no longer be
    // counted.
    b->destroy();
    engine.step(1.0 / 60);
    EXPECT_EQ(registry.count(), 2);
    EXPECT_TRUE(registry.owns(a));
    registry.clear();
    // The count drops at once, while the tree is examined after another frame. The second clear
    // further down runs on an empty registry and must do no harm.
    EXPECT_EQ(registry.count(), 0);
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.root().childCount(), 0);
    registry.clear();
    EXPECT_EQ(registry.count(), 0);
}

TEST(CardRegistry, ManyCardsComeAndGoOneByOneAndAllTogether)
{
    engine::Engine engine;
    CardRegistry registry;
    std::vector<engine::Node*> cards;
    for (int i = 0; i < 3000; ++i)
        cards.push_back(registry.make(&engine.root(), i % 52, CardSide::Face));
    EXPECT_EQ(registry.count(), 3000);
    // Every other one goes: by the registry, or on its own.
    for (std::size_t i = 0; i < cards.size(); i += 2) {
        // Of the 1500 even indexes, the 750 divisible by four go through the registry and the
        // other 750 destroy themselves. The odd ones all stay.
        if (i % 4 == 0)
            registry.destroy(cards[i]);
        else
            cards[i]->destroy();
    }
    engine.step(1.0 / 60);
    EXPECT_EQ(registry.count(), 1500);
    EXPECT_TRUE(registry.owns(cards[1]));
    EXPECT_TRUE(registry.owns(cards.back()));
    // New cards after many have gone, some of them where an old one lay in memory.
    engine::Node* outsider = makeCardNode(&engine.root(), 5, CardSide::Back);
    // Ownership must depend on what was registered, not on an address that a destroyed card may
    // have used before.
    EXPECT_FALSE(registry.owns(outsider));
    for (int i = 0; i < 2000; ++i)
        registry.make(&engine.root(), i % 52, CardSide::Back);
    registry.adopt(outsider);
    EXPECT_TRUE(registry.owns(outsider));
    // 1500 survivors, 2000 new cards and the one adopted outsider.
    EXPECT_EQ(registry.count(), 3501);
    registry.clear();
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.root().childCount(), 0);
    EXPECT_FALSE(registry.owns(cards[1]));
}

} // namespace
} // namespace games::cards
