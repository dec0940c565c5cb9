#include "core/ui/count_up.h"

#include "core/services/money_format.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/widgets/text.h"

#include <cmath>

namespace Utils {

QString CountUpText(qint64 value)
{
    return value > 0 ? FormatMoney(value, false) : QStringLiteral("0");
}

qint64 CountUpValue(qint64 from, qint64 to, double t)
{
    if (!(t < 1))
        return to;
    if (!(t > 0))
        return from;
    // The distance may need 65 bits (from the lowest to the highest amount): work in 128.
    const __int128 distance = __int128(to) - __int128(from);
    // Rounded: frame times add up to a hair below round steps (0.7999... for 0.8).
    const long double step = std::round(static_cast<long double>(distance) * static_cast<long double>(t));
    __int128 offset = static_cast<__int128>(step);
    if ((distance > 0 && offset > distance) || (distance < 0 && offset < distance))
        offset = distance;
    return static_cast<qint64>(__int128(from) + offset);
}

engine::Routine CountUpRoutine(engine::Text* text, qint64 from, qint64 to, double duration, double scale, double delay)
{
    engine::Weak<engine::Text> target(text);
    engine::Engine* engine = engine::Engine::current();
    if (!target || !engine)
        co_return;
    if (delay > 0) {
        co_await engine::WaitSeconds{delay};
        if (!target)
            co_return;
    }
    if (!(duration > 0) || !std::isfinite(duration)) {
        target->node()->setScale(scale);
        target->setText(CountUpText(to));
        co_return;
    }
    engine::tween::scale(target->node(), scale, duration);

    const double speed = 2 / duration;
    double t = 0;
    target->setText(CountUpText(from));
    while (t < duration) {
        co_await engine::NextFrame{};
        if (!target)
            co_return;
        t += engine->clock().deltaTime() * speed;
        // Sums of frame times drift below the exact mark (ten steps of 0.1 s are not 1 s).
        const double progress = t >= 1 - engine::FrameClock::kEpsilon ? 1.0 : t;
        const qint64 value = CountUpValue(from, to, progress);
        target->setText(CountUpText(value));
        if (value == to)
            t = duration;
    }
    // A count shorter than 1 s stops short of its end; the figure shown is always the real one.
    target->setText(CountUpText(to));
    co_await engine::WaitSeconds{0.05};
}

void EndCountUpSwell(engine::Text* text)
{
    if (engine::Node* node = text ? text->node() : nullptr) {
        engine::tween::kill(node);
        node->setScale(1.0);
    }
}

} // namespace Utils
