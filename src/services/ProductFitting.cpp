/*
 * Reduces the picture to one number, height over width, and keeps the products whose visibility,
 * least width and format range agree with it.
 */
#include "services/ProductFitting.h"

#include "platform/data/NumberText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zepta {

namespace {

/// The proportions, height over width, that a fixed format takes.
struct Format {
    const char* category;
    double lowest;
    double highest;
};

constexpr Format formats[] = {{"4:3", 1.2, 1.45}, {"3:2", 1.46, 1.6}, {"1:1", 0.9, 1.14}};

/// Cut to two decimals as text: in binary, 1.15 times 100 falls short of 115.
double proportionOf(double width, double height)
{
    // A picture of 1000 by 1459 gives 1.459, cut to 1.45, which still counts as 4:3. The cut
    // leaves no gap between 1.45 and 1.46.
    const double exact = std::ceil(height) / std::ceil(width);
    return toNumber(QString::number(exact, 'f', QLocale::FloatingPointShortest).left(4));
}

bool takes(const QString& category, double proportion)
{
    // A proportion between two ranges, such as 1.17, fits only the category "all".
    return category == "all" || std::ranges::any_of(formats, [&](const Format& format) {
               return category == format.category && proportion >= format.lowest && proportion <= format.highest;
           });
}

} // namespace

ShopProducts getFittingProducts(const ShopProducts& products, double width, double height, bool includeHidden)
{
    const double proportion = proportionOf(width, height);
    ShopProducts fitting;
    std::ranges::copy_if(products, std::back_inserter(fitting), [&](const auto& product) {
        return (includeHidden || !product->hidden) && width >= product->minWidth &&
               takes(product->category, proportion);
    });
    return fitting;
}

} // namespace zepta
