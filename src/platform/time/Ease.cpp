/*
 * Looks up a tween's curve among Qt's easing curves.
 */
#include "platform/time/Ease.h"

#include <QEasingCurve>

namespace zepta {

double eased(Ease ease, double progress)
{
    // Indexed by the value of `Ease`, so both must keep the same order.
    static const std::array<QEasingCurve, 7> curves{
        QEasingCurve::Linear,  QEasingCurve::InSine, QEasingCurve::OutSine, QEasingCurve::InOutSine,
        QEasingCurve::OutQuad, QEasingCurve::InBack, QEasingCurve::OutBack,
    };
    return progress >= 1 ? 1 : curves.at(static_cast<std::size_t>(ease)).valueForProgress(progress);
}

} // namespace zepta
