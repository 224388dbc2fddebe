/*
 * Draws small scenes with rasterize() and compares pixels or whole pictures with values worked out
 * by hand, for placement, blending, colour changes, groups, masks, smoothing and perspective.
 * Further tests ask for equal results on any number of threads, for shared pixels and for an
 * orderly end with coordinates that are not finite. The pictures are of one colour, striped, or
 * carry their own coordinates as colours. Several tests go on changing one tree, so their
 * expectations build on the steps before and cannot be reordered.
 */
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

#include <gmock/gmock.h>
#include <numbers>
#include <set>

namespace zepta {
namespace {

constexpr QRgb black = 0x000000;

QImage plain(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    // black and 0xFFFFFF come without alpha, while qRgb() sets it; either way the picture is
    // opaque.
    image.fill(0xFF000000 | color);
    return image;
}

/// Red is the column and green the row, so a result says where each pixel came from.
QImage coded(int width, int height)
{
    // Works up to 256 columns and rows, since qRgb() keeps eight bits of each value.
    QImage image = plain(width, height, black);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    }
    return image;
}

QImage overWhite(const Node& node, int width, int height)
{
    return rasterize(node, {width, height}, {.ground = opaqueWhite});
}

Ref<Shape> addRectangle(Container& parent, const QRectF& rectangle, QRgb color)
{
    auto shape = Shape::rectangle(rectangle, color);
    parent.addChild(shape);
    return shape;
}

// Ignores alpha and allows each channel to be off by one, because the expected values are rounded:
// half of 55 + 200 is written as 127, not 127.5.
MATCHER_P(IsColor, expected, "")
{
    *result_listener << std::hex << "0x" << arg << " for 0x" << expected;
    const auto color = static_cast<QRgb>(expected);
    return std::abs(qRed(arg) - qRed(color)) <= 1 && std::abs(qGreen(arg) - qGreen(color)) <= 1 &&
           std::abs(qBlue(arg) - qBlue(color)) <= 1;
}

TEST(Compositor, PlacesBitmaps)
{
    struct Case {
        const char* name;
        double x, y, scaleX, scaleY, rotation;
        // A pixel is sampled at its centre, here (30.5, 20.5). Mirrored at 100, that is column 100
        // - 30.5 = 69.5, hence 69; enlarged threefold, it is 30.5 / 3 = 10.2, hence 10.
        QPoint expected; // of the source, at (30, 20)
    };
    for (const Case& c : std::initializer_list<Case>{{"shifted", -5, 7, 1, 1, 0, {35, 13}},
                                                     {"mirrored", 100, 0, -1, 1, 0, {69, 20}},
                                                     {"turned", 100, 80, -1, -1, 0, {69, 59}},
                                                     {"enlarged", 0, 0, 3, 3, 0, {10, 6}},
                                                     {"reduced", 0, 0, 0.4, 0.4, 0, {76, 51}},
                                                     {"rotated", 80, 0, 1, 1, 90, {20, 49}},
                                                     {"rotated back", 0, 100, 1, 1, -90, {79, 30}}}) {
        Container root;
        const auto bitmap = root.add<Bitmap>(coded(100, 80));
        bitmap->setPosition(c.x, c.y);
        bitmap->setScaleX(c.scaleX);
        bitmap->setScaleY(c.scaleY);
        // Positive angles turn clockwise, as y grows downwards. At x = 80 and 90 degrees, the
        // source point (x, y) lands on (80 - y, x), so (30.5, 20.5) shows (20.5, 49.5).
        bitmap->setRotation(c.rotation);
        EXPECT_THAT(overWhite(root, 100, 80).pixel(30, 20), IsColor(qRgb(c.expected.x(), c.expected.y(), 0))) << c.name;
    }
}

TEST(Compositor, BlendsByEachModesFormulaAndByCoverage)
{
    // With 100 over 200 in red, multiply gives 100 * 200 / 255 = 78 and hardlight twice that, 157.
    // Green has 200 over 100, past the middle, where hardlight gives 255 - 2 * 55 * 155 / 255 =
    // 188. Invert takes 255 minus the colour beneath and ignores its own.
    const QRgb under = qRgb(200, 100, 50);
    for (const auto& [mode, full] : std::map<BlendMode, QRgb>{{BlendMode::normal, qRgb(100, 200, 0)},
                                                              {BlendMode::multiply, qRgb(78, 78, 0)},
                                                              {BlendMode::add, qRgb(255, 255, 50)},
                                                              {BlendMode::hardlight, qRgb(157, 188, 0)},
                                                              {BlendMode::invert, qRgb(55, 155, 205)},
                                                              {BlendMode::lighten, qRgb(200, 200, 50)}}) {
        Container root;
        addRectangle(root, {0, 0, 1, 1}, under);
        const auto over = root.add<Bitmap>(plain(1, 1, qRgb(100, 200, 0)));
        over->setBlendMode(mode);
        EXPECT_THAT(overWhite(root, 1, 1).pixel(0, 0), IsColor(full));
        // At half alpha the blended colour and the one beneath count equally: red under multiply
        // becomes (78 + 200) / 2 = 139.
        over->setAlpha(0.5);
        EXPECT_THAT(overWhite(root, 1, 1).pixel(0, 0),
                    IsColor(qRgb((qRed(full) + 200) / 2, (qGreen(full) + 100) / 2, (qBlue(full) + 50) / 2)));
    }
}

TEST(Compositor, AdjustsColours)
{
    struct Case {
        ColorSetting matrix;
        ColorTransform transform;
        // Contrast stretches about 127.5, so 100 at contrast 2 becomes 72.5, and a hue of 180
        // mirrors about the grey: 2 * 117.65 - 200 = 35. The combined cases reveal the order: with
        // the tint before the contrast, the last one would end in black, as 5 * (100 - 127.5) +
        // 127.5 is below 0.
        QRgb expected; // from (200, 100, 50), whose grey is 117.65
    };
    for (const Case& c : std::initializer_list<Case>{
             {{.saturation = 0}, {}, qRgb(118, 118, 118)},
             {{.contrast = 2}, {}, qRgb(255, 73, 0)},
             {{.brightness = 1.3}, {}, qRgb(230, 130, 80)},
             {{.hue = 180}, {}, qRgb(35, 135, 185)},
             {{.colorize = 0xFF8000, .amount = 0.5}, {}, qRgb(159, 80, 25)},
             {{.saturation = 0, .contrast = 5}, {}, qRgb(78, 78, 78)}, // clamped once, after both
             {{}, ColorTransform::tint(black, 0.3), qRgb(140, 70, 35)},
             {{}, ColorTransform::exposure(1.1), qRgb(226, 126, 76)},
             {{}, ColorTransform{}.withOffset(ColorTransform::blue, 100), qRgb(200, 100, 150)},
             {{.contrast = 5}, ColorTransform::tint(black, 0.5), qRgb(128, 0, 0)}, // the matrix first
         }) {
        Bitmap bitmap(plain(1, 1, qRgb(200, 100, 50)));
        bitmap.setColorMatrix({.saturation = 2}); // replaced by the next setting
        bitmap.setColorMatrix(c.matrix);
        bitmap.setColorTransform(c.transform);
        EXPECT_THAT(overWhite(bitmap, 1, 1).pixel(0, 0), IsColor(c.expected));
    }
}

TEST(Compositor, TreatsGroupsAsOnePicture)
{
    Container root;
    addRectangle(root, {0, 0, 3, 1}, 0x808080);
    const auto group = root.add<Container>();
    addRectangle(*group, {0, 0, 1, 1}, 0xFF0000);
    addRectangle(*group, {0, 0, 1, 1}, 0x0000FF);
    // Without a layer this blends with the root's grey: 128 * 128 / 255 = 64, which is 0x40.
    addRectangle(*group, {1, 0, 1, 1}, 0x808080)->setBlendMode(BlendMode::multiply);
    EXPECT_THAT(overWhite(root, 3, 1).pixel(1, 0), IsColor(0x404040));

    group->setBlendMode(BlendMode::layer);
    EXPECT_THAT(overWhite(root, 3, 1).pixel(1, 0), IsColor(0x808080)) << "nothing beneath it within the layer";

    // The blue is mixed with the grey once. Were each child faded by itself, the red beneath would
    // leave 96 in the red channel instead of 64.
    group->setAlpha(0.5);
    EXPECT_THAT(overWhite(root, 3, 1).pixel(0, 0), IsColor(0x4040C0)) << "the red does not show through";

    group->setTint(0x00FF00);
    EXPECT_THAT(overWhite(root, 3, 1).pixel(0, 0), IsColor(0x40C040));
    EXPECT_THAT(overWhite(root, 3, 1).pixel(2, 0), IsColor(0x808080)) << "a tint adds no pixels";
}

TEST(Compositor, MasksByAnyNodeAndNeverDrawsIt)
{
    Container root;
    const auto group = root.add<Container>();
    group->setX(2);
    const auto picture = group->add<Bitmap>(plain(10, 1, black));
    // Writes one character for each column; a '?' would betray the red of a mask or a half-covered
    // pixel.
    const auto shown = [&] {
        const QImage image = overWhite(root, 8, 1);
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, 0) == opaqueWhite ? '.' : image.pixel(x, 0) == 0xFF000000 ? '#' : '?';
        return row;
    };

    const auto mask = make<Container>();
    picture->setMask(mask);
    EXPECT_EQ(shown(), "........") << "an empty mask";

    // Neither this alpha of 0 nor the hiding further down weakens a mask: only its outline counts.
    // Placed beside the picture, it is shifted by the group's 2, to columns 3, 4 and 6.
    addRectangle(*mask, {1, 0, 2, 1}, 0xFF0000)->setAlpha(0);
    addRectangle(*mask, {4, 0, 1, 1}, 0xFF0000);
    EXPECT_EQ(shown(), "...##.#.") << "outside the tree: beside the masked node";

    // Under the root the mask covers columns 1, 2 and 4, but the picture begins only at column 2.
    root.addChild(mask);
    EXPECT_EQ(shown(), "..#.#...") << "in the tree: where that puts it";
    mask->setVisible(false);
    EXPECT_EQ(shown(), "..#.#...");

    // The group's shift moves this mask to column 4 and beyond, and both masks apply, so of
    // columns 2 and 4 only the latter stays.
    group->setMask(addRectangle(*group, {2, 0, 5, 1}, 0xFF0000));
    EXPECT_EQ(shown(), "....#...") << "within a group masked by its own child";
}

TEST(Compositor, LeavesNoHairlineBetweenWindowsAndNoFringeAroundCopies)
{
    const QSize size(101, 77);
    const QPointF centre(50.5, 38.5);
    // The first point is repeated at the end, so that the eighth window closes the ring.
    const QPolygonF rim{{0, 0}, {50.5, 0}, {101, 0}, {101, 38.5}, {101, 77}, {50.5, 77}, {0, 77}, {0, 38.5}, {0, 0}};
    Container root;
    for (int i = 0; i < 8; ++i) {
        const auto copy = root.add<Bitmap>(plain(30, 30, black));
        copy->setScaleX(i % 2 ? -1 : 1);
        copy->setSize(size.width(), size.height());
        copy->setX(i % 2 ? size.width() : 0);
        // Neighbouring windows share an edge. If two halves of a pixel were simply painted one
        // after the other, a quarter of the white ground would remain.
        copy->setMask(Shape::polygon({rim[i], rim[i + 1], centre}, black));
    }
    // Nor does a layer shine out from under another of the same outline.
    for (const QRgb color : {0xFFFFFFU, black})
        addRectangle(root, {10.5, 10.5, 20, 20}, color);

    EXPECT_EQ(overWhite(root, size.width(), size.height()), plain(size.width(), size.height(), black));
}

TEST(Compositor, SmoothsCurvedEdges)
{
    Container root;
    const auto disc = Shape::disc(20, black);
    disc->setPosition(25, 25);
    root.addChild(disc);
    const QImage image = overWhite(root, 50, 50);

    double area = 0;
    std::set<int> shades;
    for (int i = 0; i < 50 * 50; ++i) {
        const int shade = qRed(image.pixel(i % 50, i / 50));
        // The darkness of a pixel is the share of it that the disc covers, so the sum is the area,
        // 20 * 20 * pi = 1256.6.
        area += 1 - shade / 255.0;
        shades.insert(shade);
    }
    EXPECT_NEAR(area, std::numbers::pi * 400, 3);
    EXPECT_GT(shades.size(), 20U);
}

TEST(Compositor, FiltersLargeReductions)
{
    QImage stripes = plain(1512, 63, black);
    // 1512 is a multiple of 3, so the white pixels line up in columns. Each result pixel spans 6.3
    // of these and should average a third of 255, which is 85; picking single pixels would give 0
    // or 255.
    for (int i = 0; i < 1512 * 63; i += 3)
        stripes.setPixel(i % 1512, i / 1512, opaqueWhite);
    Container root;
    root.add<Bitmap>(stripes)->fitWidth(240);

    const QImage image = overWhite(root, 240, 10);
    for (int x = 1; x < 239; ++x)
        ASSERT_NEAR(qRed(image.pixel(x, 5)), 85, 15) << x;
}

TEST(Compositor, ProjectsATurnedNodeWithPerspective)
{
    Container root;
    root.setPerspective({.focalLength = 200, .centre = {100, 100}});
    const auto card = root.add<Container>();
    // Centres the picture on the card's origin, about which it turns, so card point 40 is picture
    // pixel 90.
    card->add<Bitmap>(coded(100, 100))->setPosition(-50, -50);
    card->setPosition(100, 100);
    card->setZ(100);
    card->setRotationY(60);

    // The point (40, 40) of the card lies 20 to the right, at depth 65.4: scaled by 200 / 265.4.
    const QRgb pixel = overWhite(root, 200, 200).pixel(115, 130);
    EXPECT_NEAR(qRed(pixel), 90, 2);
    EXPECT_NEAR(qGreen(pixel), 90, 2);
    // At this column the card is about 137 deep and scaled by 200 / 337, so its lower edge, 50
    // from the middle, reaches only y = 129.7.
    EXPECT_EQ(overWhite(root, 200, 200).pixel(87, 130), opaqueWhite) << "the far side is lower";
}

TEST(Compositor, GivesTheSamePixelsOnOneThreadAndOnMany)
{
    Container root;
    root.add<Bitmap>(coded(250, 250))->fitWidth(901);
    const auto group = root.add<Container>();
    group->add<Bitmap>(coded(250, 250))->setScale(3);
    group->add<Text>("Bands", TextFormat{Face::futuraBold, 300, 0xFFFFFF});
    QRadialGradient glow(300, 400, 500);
    glow.setStops({{0, Qt::yellow}, {1, Qt::transparent}});
    group->add<Shape>(Shape::disc(800, black)->path(), glow);
    group->setRotation(17);
    group->setBlendMode(BlendMode::hardlight);
    group->setMask(Shape::disc(700, black));

    // The comparison is exact, so a seam between the shares of two threads would fail it; 901 is
    // no multiple of 8, so the shares cannot all be equal.
    EXPECT_EQ(rasterize(root, {901, 901}, {.threads = 1}), rasterize(root, {901, 901}, {.threads = 8}));
}

TEST(Compositor, SharesThePixelsOfAnUnchangedBitmap)
{
    const QImage photo = coded(20, 10);
    Container root;
    const auto bitmap = root.add<Bitmap>(photo);
    // constBits() makes no copy, so equal addresses mean that the result is the photo's own
    // buffer.
    EXPECT_EQ(rasterize(root, photo.size()).constBits(), photo.constBits());
    bitmap->setTint(black, 0.1);
    // A tint written into the shared buffer would change the photo too, and the two would be
    // equal.
    EXPECT_NE(rasterize(root, photo.size()), photo);
}

TEST(Compositor, SkipsAnOutlineWithACornerThatIsNoNumber)
{
    for (const QPointF bad : {QPointF(std::nan(""), 4), QPointF(4, std::nan(""))}) {
        // The other four corners form the full square, so leaving out just the bad one would paint
        // everything black.
        const auto shape = Shape::polygon({{0, 0}, {9, 0}, bad, {9, 9}, {0, 9}}, black);
        EXPECT_EQ(overWhite(*shape, 9, 9), plain(9, 9, 0xFFFFFF));
    }
}

TEST(Compositor, SkipsNodesWithoutAFinitePlace)
{
    // 1e300 is finite, but its square exceeds the range of a double, and a scale of 0 has no
    // inverse.
    for (const double bad : {std::nan(""), HUGE_VAL, 1e300, 0.0}) {
        Container root;
        root.add<Bitmap>(coded(9, 9))->setScale(bad);
        addRectangle(root, {0, 0, 5, 5}, black)->setX(bad + 20);
        // Only the size is checked: what matters is that drawing comes to an end and returns a
        // picture.
        EXPECT_EQ(overWhite(root, 9, 9).size(), QSize(9, 9));
    }
}

} // namespace
} // namespace zepta
