#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>
#include <type_traits>

class QColor;
class QPainter;
class QTransform;

namespace engine {

// What a cached picture is made from: its kind, the name it was drawn for and a few numbers
// of its look (colours, radii, a sprite's generation). The name's hash is computed once, where
// the key is made and kept; equal keys always make equal pictures, and a hash match alone
// never shares an entry because the name and look are compared too.
struct PaintKey {
    enum class Kind : quint8 { None, Sprite, Placeholder, Svg, Scaled, Shape, Tint };
    using Look = std::array<quint64, 4>;

    PaintKey() = default;
    PaintKey(Kind kind, const QString& name, const Look& look = {});

    static quint64 hashName(const QString& name);
    // Mixes the stored name hash with the kind and look: no allocation, no pass over the name.
    quint64 hash() const;
    bool operator==(const PaintKey& other) const;

    Kind kind = Kind::None;
    QString name;
    Look look{};
    quint64 nameHash = 0;
};

// Where a picture drawn into a rect lands when the painter only moves and scales it: a rect
// of whole device pixels, and whether either axis is mirrored.
struct DeviceBlit {
    QRect rect;
    bool mirrorX = false;
    bool mirrorY = false;
};

// Procedural pictures (placeholders, rounded panels, cards, tinted sprites) drawn once per look
// and pixel size and then copied: redrawing paths every frame costs far more than copying
// pixels, and a 1:1 copy at whole pixels costs far less than a smooth, scaled one.
class PaintCache {
public:
    // A borrowed drawing call, valid for the duration of one draw: no allocation per call.
    class Draw {
    public:
        template <class F>
            requires(!std::is_same_v<std::decay_t<F>, Draw>)
        Draw(const F& f)
            : m_object(&f),
              m_call([](const void* o, QPainter& p, const QRectF& r) { (*static_cast<const F*>(o))(p, r); })
        {
        }
        void operator()(QPainter& p, const QRectF& r) const { m_call(m_object, p, r); }

    private:
        const void* m_object;
        void (*m_call)(const void*, QPainter&, const QRectF&);
    };

    // Whether a picture is kept the first time it is drawn at a size, or only once it is asked
    // for again at that size: for pictures that may be drawn at ever-changing sizes (a loaded
    // image being scaled), where making a copy per size would cost more than drawing it.
    enum class Keep { Always, WhenRepeated };
    // How a picture not kept is drawn: straight onto the target, or, for drawings that compose
    // with what is under them (a tint), in a layer of its own first.
    enum class Uncached { Direct, Layer };

    // Kept pictures stay under this many bytes; 32 MB holds several full-window panels at
    // 1706 x 960 and every card and placeholder of a table, and is small next to the window.
    // Within it, what is kept follows what is shown: see screenChanged().
    static constexpr qsizetype kDefaultBudget = 32 * 1024 * 1024;

    // Draws the cached picture for `key` into `target`, making it first if needed. Moved or
    // scaled, it is made at the target's whole-pixel device size and copied 1:1; turned or
    // sheared, it is drawn through the transform with smoothing. A picture larger than the
    // budget is drawn uncached. Asked for at a pixel size it is not kept at, for the first
    // time, while the same drawing is kept at another, that one stands in, scaled.
    static void draw(QPainter& painter, const QRectF& target, const PaintKey& key, const Draw& make,
                     Keep keep = Keep::Always, Uncached uncached = Uncached::Direct);

    // A picture that is one colour inside `corner` (local units) of its edges, its edges
    // straight in between (a rounded or bordered panel): made only as large as its corners
    // need, its corners copied, its edges stretched and its inside filled. Drawn whole, as
    // draw() does, when turned, mirrored or small.
    static void drawSliced(QPainter& painter, const QRectF& target, const PaintKey& key, const QSizeF& corner,
                           const Draw& make);

    // The whole-pixel device rect of `target` under `transform`, or nothing when the
    // transform turns, shears or flattens it.
    static std::optional<DeviceBlit> snap(const QTransform& transform, const QRectF& target);
    // Copies `image` 1:1 onto the device at `blit` (the painter's opacity and clip apply).
    static void blit(QPainter& painter, const DeviceBlit& blit, const QImage& image);
    // Fills `rect` as QPainter::fillRect does, a translucent or turned fill in bands of rows
    // that Qt blends on the calling thread (see paint_bands.h).
    static void fillRect(QPainter& painter, const QRectF& rect, const QColor& color);

    // Whether a picture was drawn from a kept one of another pixel size since the last take:
    // its size was moving. The screen draws it again a frame later, when it is made at its
    // size if it stayed there. Graphics that draw such stand-ins of their own note them too.
    static void noteStandIn();
    static bool takeStandIn();
    // Stand-ins are drawn only while a screen that draws again what stood in is painting (a
    // window's frames); a single picture (a screenshot) is always drawn exactly.
    static bool standInsAllowed();
    class AllowStandIns {
    public:
        AllowStandIns();
        ~AllowStandIns();
        AllowStandIns(const AllowStandIns&) = delete;
        AllowStandIns& operator=(const AllowStandIns&) = delete;

    private:
        bool m_was;
    };

    // A new screen begins (the scene manager calls this on every load): the pictures that
    // neither the screen that just ended nor this one drew leave, so the cache holds what the
    // last two screens drew.
    static void screenChanged();

    static void clear();
    static int size();
    static qsizetype bytes();
    static qsizetype budget();
    // Tests and tight-memory devices only; drops what no longer fits.
    static void setBudget(qsizetype bytes);
};

} // namespace engine
