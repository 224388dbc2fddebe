/*
 * Converts between numbers and texts and guards the step from `double` to `int`, with NaN standing
 * for "no number".
 */
#include "platform/data/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zepta {

double toNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const double number = digits.toDouble(&ok);
    // Also turns texts that read as infinity into NaN.
    return ok && std::isfinite(number) ? number : NOT_A_NUMBER;
}

QString numberText(double number)
{
    constexpr double SMALLEST_PLAIN = 1e-6;
    constexpr double LARGEST_PLAIN = 1e21;
    if (!std::isfinite(number))
        return "NaN";
    // Catches negative zero too, which would otherwise keep its sign.
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= SMALLEST_PLAIN && std::abs(number) < LARGEST_PLAIN;
    return QString::number(number, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

int toInteger(double number)
{
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because `clamp` would let it through, and casting an out-of-range
    // `double` is undefined. 3e9 gives 2147483647; -2.9 gives -2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool isCount(double number)
{
    return number >= 0 && number <= LARGEST_COUNT && std::trunc(number) == number;
}

} // namespace zepta
