#include "engine/widgets/ring_mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A jump of more than this share of the turn is worked out again whole.
constexpr double kMaxStep = 0.1;
// Pixels past the moving edge that its smoothing may still reach.
constexpr double kMargin = 1.5;

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double length(QPointF a)
{
    return std::hypot(a.x(), a.y());
}

// Distance from `v` to the half-line from the origin along the unit `u`.
double toRay(QPointF v, QPointF u)
{
    return dot(v, u) <= 0 ? length(v) : std::abs(cross(u, v));
}

// `p` (premultiplied) times `a` / 255.
quint32 scaled(quint32 p, quint32 a)
{
    quint32 t = (p & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 h = ((p >> 8) & 0xff00ff) * a;
    h = (h + ((h >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return h | t;
}

} // namespace

struct RingMask::Sector {
    double amount = 1;
    QPointF centre;
    QPointF start; // twelve o'clock, in device pixels, of unit length
    QPointF end;   // where the sector ends
    bool wide = false; // more than half the turn

    // 0 to 255: how much of the pixel whose centre is `p` the sector covers.
    quint32 coverage(QPointF p) const
    {
        if (amount >= 1)
            return 255;
        const QPointF v = p - centre;
        const bool afterStart = cross(start, v) >= 0;
        const bool beforeEnd = cross(v, end) >= 0;
        const bool inside = wide ? (afterStart || beforeEnd) : (afterStart && beforeEnd);
        const double d = std::min(toRay(v, start), toRay(v, end));
        const double c = std::clamp(0.5 + (inside ? d : -d), 0.0, 1.0);
        return quint32(std::lround(c * 255));
    }
};

void RingMask::reset(const QImage& whole, QPointF scale)
{
    m_whole = whole.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_shown = QImage();
    m_scale = scale;
    m_amount = -1;
}

RingMask::Sector RingMask::sector(double amount) const
{
    Sector s;
    s.amount = std::clamp(amount, 0.0, 1.0);
    s.centre = QPointF(m_whole.width() / 2.0, m_whole.height() / 2.0);
    s.start = QPointF(0, -1);
    // Clockwise from twelve o'clock in the drawing, then onto the device.
    const double a = 2 * std::numbers::pi * s.amount;
    const QPointF end(std::sin(a) * m_scale.x(), -std::cos(a) * m_scale.y());
    const double n = length(end);
    s.end = n > 0 ? end / n : s.start;
    s.wide = s.amount > 0.5;
    return s;
}

void RingMask::apply(const Sector& s, int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_whole.width() - 1);
    bottom = std::min(bottom, m_whole.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        const auto* from = reinterpret_cast<const quint32*>(m_whole.constScanLine(y));
        auto* to = reinterpret_cast<quint32*>(m_shown.scanLine(y));
        for (int x = left; x <= right; ++x)
            to[x] = scaled(from[x], s.coverage(QPointF(x + 0.5, y + 0.5)));
    }
}

const QImage& RingMask::show(double amount)
{
    amount = std::clamp(amount, 0.0, 1.0);
    if (m_whole.isNull() || amount == m_amount)
        return m_amount >= 1 ? m_whole : m_shown;
    if (amount >= 1) {
        m_amount = 1;
        return m_whole;
    }
    const Sector now = sector(amount);
    if (m_amount < 0 || m_amount >= 1 || std::abs(amount - m_amount) > kMaxStep || m_shown.isNull()) {
        m_shown = QImage(m_whole.size(), QImage::Format_ARGB32_Premultiplied);
        apply(now, 0, 0, m_whole.width() - 1, m_whole.height() - 1);
    } else {
        // Only about the edge that moved: the triangle from the middle out to the old and the
        // new edge's ends, and a margin round it.
        const Sector before = sector(m_amount);
        // Far enough that the triangle's far side lies beyond every pixel for any step up to
        // kMaxStep, even where the wedge crosses an axis and bulges past its ends.
        const double reach = (length(now.centre) + 2) / std::cos(std::numbers::pi * kMaxStep);
        const QPointF points[] = {now.centre, now.centre + now.end * reach, now.centre + before.end * reach};
        double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
        for (const QPointF& p : points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        apply(now, int(std::floor(minX - kMargin)), int(std::floor(minY - kMargin)), int(std::ceil(maxX + kMargin)),
              int(std::ceil(maxY + kMargin)));
    }
    m_amount = amount;
    return m_shown;
}

} // namespace engine
