// Chắn's deck: a card id is a signed byte whose face is id mod 30, a negative id shows the
// template; the card pieces draw it at its own size and leave the French deck as it was.
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprites.h"
#include "games/cards/chan/chan_deck.h"
#include "games/cards/common/card.h"
#include "games/cards/common/card_art.h"
#include "games/cards/common/card_node.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace games::cards::chan::test {
namespace {

QImage painted(const QString& name)
{
    QImage image(56, 176, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    engine::Sprites::draw(painter, QRectF(0, 0, 56, 176), name);
    return image;
}

TEST(ChanDeck, AFaceIsTheIdModThirtyAndANegativeIdTheTemplate)
{
    const QString tmpl = QString::fromLatin1(kTemplatePicture);
    const struct {
        int id;
        QString picture;
    } cases[] = {
        {0, QStringLiteral("chan_face_0")},
        {29, QStringLiteral("chan_face_29")},
        {30, QStringLiteral("chan_face_0")},
        {35, QStringLiteral("chan_face_5")},
        {127, QStringLiteral("chan_face_7")},
        {-1, tmpl},
        {-30, tmpl},
        {-128, tmpl},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chanFacePicture(c.id), c.picture) << c.id;
        EXPECT_EQ(chanDeck().faceOf(c.id), c.picture) << c.id;
    }
    EXPECT_EQ(faceOf(-5), -1);
    EXPECT_EQ(faceOf(59), 29);
}

TEST(ChanDeck, TheCardPiecesDrawEitherDeckAtItsOwnSize)
{
    engine::Engine engine;
    engine::Node* chan = makeCardNode(&engine.root(), 64, CardSide::Face, chanDeck());
    EXPECT_EQ(cardPicture(chan), QStringLiteral("chan_face_4"));
    EXPECT_EQ(chan->size(), kChanCardSize);
    showFace(chan, -2, chanDeck());
    EXPECT_EQ(cardPicture(chan), QString::fromLatin1(kTemplatePicture));
    showBack(chan, chanDeck());
    EXPECT_EQ(cardPicture(chan), QString::fromLatin1(kTemplatePicture));
    // The French deck is untouched: 52 faces, the back for an id out of it.
    engine::Node* french = makeCardNode(&engine.root(), 51, CardSide::Face);
    EXPECT_EQ(cardPicture(french), QStringLiteral("52"));
    EXPECT_EQ(french->size(), kCardSize);
    showFace(french, 64);
    EXPECT_EQ(cardPicture(french), backPicture());
}

TEST(ChanDeck, EveryFaceIsPaintedAndTellsFromTheOthers)
{
    registerChanCardPainters();
    registerCardPainters();
    std::vector<QImage> faces;
    for (int face = 0; face < kFaces; ++face)
        faces.push_back(painted(chanFacePicture(face)));
    const QImage tmpl = painted(QString::fromLatin1(kTemplatePicture));
    // A name the painters do not hold is drawn as the missing picture's placeholder.
    const QImage missing = painted(QStringLiteral("chan_face_30"));
    for (int a = 0; a < kFaces; ++a) {
        EXPECT_NE(faces[std::size_t(a)], tmpl) << a;
        EXPECT_NE(faces[std::size_t(a)], missing) << a;
        for (int b = a + 1; b < kFaces; ++b)
            EXPECT_NE(faces[std::size_t(a)], faces[std::size_t(b)]) << a << " " << b;
    }
}

} // namespace
} // namespace games::cards::chan::test
