/*
 * Draws the icon of each registered effect in grey on its button tile and compares it with those
 * before it, so each pair is checked once. Two icons must differ clearly in more than a tenth of
 * the tile, that is in over 1000 of its 10,000 pixels.
 */
#include "Rendering.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Clip.h"
#include "vo/EffectRegistry.h"

namespace zepta::test {
namespace {

constexpr int side = 100;

QImage greyIcon(const QString& shape)
{
    const auto button = make<Clip>("effectButton");
    const auto icon = button->part("dpi.asset");
    icon->gotoFrame(shape.toLower());
    // Without saturation, two icons that differ only in hue look alike and fail.
    icon->setColorMatrix({.saturation = 0});
    // Anything past the tile would be cut off by the rasterizing below and so go unnoticed in the
    // comparison.
    EXPECT_EQ(button->bounds(), QRectF(0, 0, side, side)) << shape.toStdString() << " reaches past its tile";
    return rasterize(*button, {side, side});
}

int clearlyDifferentPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            count += distance(a.pixel(x, y), b.pixel(x, y)) > 32;
    }
    return count;
}

TEST(EffectIcons, EveryShapeHasOneThatDiffersFromAllOthersEvenInGrey)
{
    std::vector<std::pair<QString, QImage>> seen;
    for (const EffectRow& row : effectRegistry()) {
        const QImage icon = greyIcon(row.name);
        for (const auto& [name, other] : seen)
            EXPECT_GT(clearlyDifferentPixels(icon, other), side * side / 10)
                << (row.name + " and " + name).toStdString();
        seen.emplace_back(row.name, icon);
    }
}

} // namespace
} // namespace zepta::test
