/*
 * Turns an Ease value into the Qt easing curve of the same name and evaluates it at a given
 * progress. applyEase limits its input to 0 to 1 and answers the two ends itself; for progress in
 * between it builds a QEasingCurve for that one call, so nothing is kept from call to call.
 */
#include "engine/ease.h"

#include <QEasingCurve>
#include <algorithm>

namespace engine {

namespace {
QEasingCurve::Type curveType(Ease ease)
{
    switch (ease) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::InQuad: return QEasingCurve::InQuad;
    case Ease::OutQuad: return QEasingCurve::OutQuad;
    case Ease::InOutQuad: return QEasingCurve::InOutQuad;
    case Ease::InCubic: return QEasingCurve::InCubic;
    case Ease::OutCubic: return QEasingCurve::OutCubic;
    case Ease::InOutCubic: return QEasingCurve::InOutCubic;
    case Ease::InQuart: return QEasingCurve::InQuart;
    case Ease::OutQuart: return QEasingCurve::OutQuart;
    case Ease::InOutQuart: return QEasingCurve::InOutQuart;
    case Ease::InSine: return QEasingCurve::InSine;
    case Ease::OutSine: return QEasingCurve::OutSine;
    case Ease::InOutSine: return QEasingCurve::InOutSine;
    case Ease::InExpo: return QEasingCurve::InExpo;
    case Ease::OutExpo: return QEasingCurve::OutExpo;
    case Ease::InOutExpo: return QEasingCurve::InOutExpo;
    case Ease::InBack: return QEasingCurve::InBack;
    case Ease::OutBack: return QEasingCurve::OutBack;
    case Ease::InOutBack: return QEasingCurve::InOutBack;
    case Ease::InBounce: return QEasingCurve::InBounce;
    case Ease::OutBounce: return QEasingCurve::OutBounce;
    case Ease::InOutBounce: return QEasingCurve::InOutBounce;
    case Ease::InElastic: return QEasingCurve::InElastic;
    case Ease::OutElastic: return QEasingCurve::OutElastic;
    case Ease::InOutElastic: return QEasingCurve::InOutElastic;
    }
    // Reached by a value that matches no enumerator, such as one cast from an integer. The switch
    // has no default, so a compiler that warns about unhandled enumerators can point out a new
    // Ease without a case.
    return QEasingCurve::Linear;
}
} // namespace

double applyEase(Ease ease, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // The ends are returned exactly, whatever the curve, so overshoot and rounding cannot show
    // there: t = 1.3 is clamped to 1 and gives 1, even for OutElastic.
    if (t <= 0 || t >= 1)
        return t;
    return QEasingCurve(curveType(ease)).valueForProgress(t);
}

} // namespace engine
