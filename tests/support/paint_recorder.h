#pragma once

// A paint device that draws nothing and records what a painter asked of it: each draw with
// the device clip it came under, the transform, the render hints and the opacity. For tests
// of how the engine draws (which clips, which copies), where pixels alone cannot tell.
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <vector>

namespace testsupport {

class PaintRecorder : public QPaintDevice {
public:
    struct Call {
        enum class Kind { Image, Rects, Path, Polygon, Other };
        Kind kind = Kind::Other;
        QRegion clip;          // in device pixels; empty with clipped false
        bool clipped = false;
        bool clipPath = false; // a clip of some shape other than rects came with it
        bool antialiased = false;
        bool smooth = false;
        double opacity = 1;
        QTransform transform;
        QColor color;          // the brush's colour, for fills
        QImage::Format format = QImage::Format_Invalid; // for images
        QRectF target;         // where, in the painter's coordinates
        QRectF source;
    };

    explicit PaintRecorder(QSize size);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Call>& calls() const;
    // Every clip region set while painting, in device pixels, with the number of its rects.
    const std::vector<QRegion>& clipsSet() const;
    void clear();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

} // namespace testsupport
