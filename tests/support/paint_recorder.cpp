/*
 * Implements a paint device whose engine keeps a record instead of drawing. QPainter reports
 * changed state through updateState, which stores it in the engine's members; a later draw call
 * copies those members into a Call and adds its own rect. Clips are handled apart from the rest:
 * they are mapped to device pixels and folded into one region, so a recorded clip is the combined
 * one and not the last one set. The records pile up over successive paintings until clear() is
 * called.
 */
#include "tests/support/paint_recorder.h"

#include <QPainterPath>

namespace testsupport {

class PaintRecorder::Engine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating transforms, clips or opacity itself, so
    // they arrive here as state rather than already worked into the shapes.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override
    {
        // Only the clip starts afresh with a painting; the recorded calls stay, so a test can
        // paint several times and read them together.
        m_clipped = false;
        m_clipPath = false;
        m_clip = QRegion();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty hold news; the rest keep their stored values. The transform
    // must be taken first, because the clip branches below map with it.
    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyHints)
            m_hints = state.renderHints();
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyClipEnabled && !state.isClipEnabled()) {
            m_clipped = false;
            m_clipPath = false;
        }
        if (flags & DirtyClipRegion)
            clip(m_transform.map(state.clipRegion()), false, state.clipOperation());
        if (flags & DirtyClipPath) {
            const QPainterPath path = m_transform.map(state.clipPath());
            // A rect set through a path (QPainter does that for fractional rects) is a rect.
            const bool rect = path.elementCount() == 5 && m_transform.type() <= QTransform::TxScale;
            // The region holds whole pixels, rounded outwards: with no transform, a 10 by 10 clip
            // at (0.5, 0.5) is kept as 11 by 11 at (0, 0). For another shape it is just the
            // bounding box, which is why the flag goes with it.
            clip(QRegion(path.boundingRect().toAlignedRect()), !rect && !path.isEmpty(), state.clipOperation());
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        // Pixmaps are recorded as images, so the format seen by a test is that of the converted
        // image.
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        Call c = call(Call::Kind::Image);
        c.format = image.format();
        c.target = r;
        c.source = sr;
        m_calls.push_back(c);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        // One record per rect: a single draw of three rects gives three calls, all with the same
        // state.
        for (int i = 0; i < count; ++i) {
            Call c = call(Call::Kind::Rects);
            c.target = rects[i];
            m_calls.push_back(c);
        }
    }
    void drawPath(const QPainterPath& path) override
    {
        Call c = call(Call::Kind::Path);
        // Only the bounds are kept, in the painter's coordinates; the call's transform is needed
        // to place them on the device.
        c.target = path.boundingRect();
        m_calls.push_back(c);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        Call c = call(Call::Kind::Polygon);
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        c.target = polygon.boundingRect();
        m_calls.push_back(c);
    }

    std::vector<Call> m_calls;
    std::vector<QRegion> m_clips;

private:
    void clip(const QRegion& region, bool path, Qt::ClipOperation op)
    {
        switch (op) {
        case Qt::NoClip:
            m_clipped = false;
            m_clipPath = false;
            m_clip = QRegion();
            return;
        case Qt::ReplaceClip:
            m_clip = region;
            m_clipPath = path;
            break;
        case Qt::IntersectClip:
            // Without a clip in force there is nothing to intersect with, so the region stands
            // alone. Otherwise x from 0 to 100 met by 50 to 150 leaves 50 to 100.
            m_clip = m_clipped ? m_clip.intersected(region) : region;
            // Once a shaped clip has taken part, later rect clips cannot make the result a plain
            // rect again; only a replaced or removed clip resets this.
            m_clipPath = m_clipPath || path;
            break;
        }
        m_clipped = true;
        // Keeps the combined region, not the one passed in. Removing a clip returns earlier and
        // adds no entry.
        m_clips.push_back(m_clip);
    }

    Call call(Call::Kind kind) const
    {
        Call c;
        c.kind = kind;
        c.clip = m_clip;
        c.clipped = m_clipped;
        c.clipPath = m_clipPath;
        c.antialiased = m_hints.testFlag(QPainter::Antialiasing);
        c.smooth = m_hints.testFlag(QPainter::SmoothPixmapTransform);
        c.opacity = m_opacity;
        c.transform = m_transform;
        c.color = m_brush.color();
        return c;
    }

    QTransform m_transform;
    QPainter::RenderHints m_hints;
    double m_opacity = 1;
    QBrush m_brush;
    QRegion m_clip;
    bool m_clipped = false;
    bool m_clipPath = false;
};

PaintRecorder::PaintRecorder(QSize size) : m_size(size), m_engine(std::make_unique<Engine>()) {}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const
{
    return m_engine.get();
}

const std::vector<PaintRecorder::Call>& PaintRecorder::calls() const
{
    // A live view of the engine's list: further painting adds to it and clear() empties it.
    return m_engine->m_calls;
}

const std::vector<QRegion>& PaintRecorder::clipsSet() const
{
    return m_engine->m_clips;
}

void PaintRecorder::clear()
{
    m_engine->m_calls.clear();
    m_engine->m_clips.clear();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt reads this as the pixel ratio times its fixed scale, so the bare scale means a ratio
        // of 1, in agreement with the metric above.
        return int(QPaintDevice::devicePixelRatioFScale());
    case PdmNumColors:
        return 0;
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace testsupport
