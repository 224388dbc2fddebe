/*
 * Runs effects by class name on generated photos and checks their size, opacity, repeatability,
 * use of memory and artwork. A Rendering gives the finished image, the node tree in its holder and
 * the colours that the effect reported. Passing a report to a second Rendering is how a preview's
 * look is carried over to the saved picture, and the seed controls whatever is left to chance. The
 * tests with a parameter run once for each effect number.
 */
#include "Rendering.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "vo/EffectRegistry.h"

#include <gmock/gmock.h>
#include <set>

namespace zepta::test {
namespace {

constexpr int effectCount = 61;
// The exception in several tests: it does not complete at once, and it keeps one bitmap with
// pixels of its own.
constexpr int glitchEffect = 6;

class EveryEffect : public testing::TestWithParam<int> {
protected:
    // A fatal failure here keeps the test's body from running with a name that is not registered.
    void SetUp() override { ASSERT_NE(findEffect(name), nullptr); }

    bool isOneOf(const std::set<int>& numbers) const { return numbers.contains(GetParam()); }

    const QString name = "Effect_" + QString::number(GetParam());
};

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads each row as 32-bit pixels with the alpha in the top byte, so the image must be in
        // such a format.
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (!std::ranges::all_of(row, [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

/// The share of the pixels that are plainly different.
double differingShare(const QImage& a, const QImage& b)
{
    constexpr int tolerance = 24;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Both loops follow the size of the first image, so the second must be at least as large,
        // and the first must not be empty because the result is divided by its area.
        for (int x = 0; x < a.width(); ++x)
            differing += distance(a.pixel(x, y), b.pixel(x, y)) > tolerance;
    }
    return double(differing) / (a.width() * a.height());
}

void forEachNode(const Node& node, const std::function<void(const Node&)>& visit)
{
    // A parent is visited before its children, and these in their order.
    visit(node);
    for (const auto& child : node.children())
        forEachNode(*child, visit);
}

TEST_P(EveryEffect, GivesOneOpaqueResultOfAnySize)
{
    constexpr int mostNodes = 30'000;
    // Single pixels, thin strips and odd sizes are where rounding can yield an empty layer or an
    // uncovered edge.
    for (const QSize size : {QSize(1, 1), {1, 4000}, {4000, 1}, {2, 3}, {97, 97}, {161, 90}}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        // The photo is partly transparent, with an alpha of 120, so an opaque result must come
        // from the effect's rendering and not from the photo.
        const Rendering rendering(name, plainPhoto(size, QColor(200, 40, 90, 120)));

        EXPECT_EQ(rendering.reports.size(), 1u);
        EXPECT_EQ(rendering.completedAtOnce, GetParam() != glitchEffect);
        EXPECT_EQ(rendering.image().size(), size);
        EXPECT_TRUE(isOpaque(rendering.image()));
        int nodes = 0;
        forEachNode(rendering.holder, [&](const Node&) { ++nodes; });
        EXPECT_LT(nodes, mostNodes);
    }
}

TEST_P(EveryEffect, SavesWhatItsPreviewShowed)
{
    // The offsets of Effect_0 are pixels, and glitches fall where the bytes of the file do.
    if (isOneOf({0, glitchEffect}))
        return;
    // These three make a choice that they do not carry, so they are given the same luck twice.
    const std::uint64_t secondSeed = isOneOf({1, 3, 17}) ? 1 : 2;

    for (const QSize size : {QSize(360, 480), {360, 360}}) {
        const Rendering preview(name, codedPhoto(size));
        // The second photo is three times as large and, for most effects, the seed differs, so
        // chance colours can match only through the report.
        const Rendering saved(name, codedPhoto(size * 3), preview.reports.at(0), secondSeed);

        const auto reduced = [&](const Rendering& rendering) {
            // Both results shrink to a sixth of the preview's size, 360 by 480 to 60 by 80, which
            // smooths out differences in fine edges. The limit of 0.01 then allows fewer than 48
            // of 4800 pixels to differ.
            return rendering.image().scaled(size / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        EXPECT_LT(differingShare(reduced(preview), reduced(saved)), 0.01) << size.height();
        // Without this, an effect that did nothing would pass the comparison above.
        EXPECT_GT(differingShare(preview.image(), codedPhoto(size)), 0.005) << "the effect hardly shows";
    }
}

TEST_P(EveryEffect, ReportsChanceColoursInAPreviewAndObeysEvenBlackOnes)
{
    const QImage photo = codedPhoto({60, 80});
    const Rendering preview(name, photo);
    if (!isOneOf({26, 27, 28, 29, 40, 42, 43})) {
        // Effects outside the list must report the default value, which shows that they chose no
        // colours.
        EXPECT_EQ(preview.reports.at(0), EffectColorVO{});
        return;
    }
    // With no colours given, another seed leads to another choice. The next line hands over the
    // first report, and the other seed no longer matters.
    EXPECT_NE(Rendering(name, photo, {}, 2).reports, preview.reports);
    EXPECT_EQ(Rendering(name, photo, preview.reports.at(0), 2).image(), preview.image());

    // An explicit EffectColorVO{} counts as given colours, all black, whereas the bare {} above
    // leaves the choice to chance.
    const Rendering inBlack(name, photo, EffectColorVO{}, 1);
    EXPECT_NE(inBlack.image(), preview.image());
    EXPECT_EQ(inBlack.image(), Rendering(name, photo, EffectColorVO{}, 2).image());
    EXPECT_EQ(inBlack.reports.at(0), EffectColorVO{});
}

TEST_P(EveryEffect, SharesThePixelsOfThePhotoAndLeavesNothingBehind)
{
    const QImage photo = codedPhoto({60, 80});
    {
        // The inner block destroys the rendering before the check at the end, which would
        // otherwise count its layers as owners.
        const Rendering rendering(name, photo);
        int copies = 0;
        forEachNode(rendering.holder, [&](const Node& node) {
            const auto* bitmap = dynamic_cast<const Bitmap*>(&node);
            // Copies of a QImage share their pixels until one is changed, so a different address
            // means that the layer has its own. constBits() reads the address without causing a
            // copy.
            copies += bitmap && bitmap->image().constBits() != photo.constBits();
        });
        EXPECT_EQ(copies, GetParam() == glitchEffect ? 1 : 0);
    }
    EXPECT_TRUE(photo.isDetached()) << "a layer outlives its holder";
}

// The range leaves out its end, so the numbers run from 0 to 60.
INSTANTIATE_TEST_SUITE_P(, EveryEffect, testing::Range(0, effectCount), testing::PrintToStringParamName());

/// Whether the view reaches every corner of its window that is on the canvas, give or take the whole-pixel centring.
bool fillsItsWindow(const Bitmap& view, const QRectF& canvas)
{
    // The margin of 4 is added in the view's own units, before its rotation and scale are applied.
    const QPolygonF reach = view.globalTransform().map(QPolygonF(view.localBounds().adjusted(-4, -4, 4, 4)));
    bool fills = true;
    // The view must have a mask; the caller makes sure of it before calling.
    forEachNode(*view.mask(), [&](const Node& node) {
        if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
            // Corners outside the canvas are never seen and need no cover. Curves come as
            // polygons, so their points are tested too.
            for (const QPointF corner : shape->path().toFillPolygon(shape->globalTransform()))
                fills &= !canvas.contains(corner) || reach.containsPoint(corner, Qt::OddEvenFill);
        }
    });
    return fills;
}

TEST(Artwork, EveryWindowOfAShapeIsFilledByItsView)
{
    for (const QSize size : {portrait, square}) {
        const QImage photo = plainPhoto(size, Qt::gray);
        for (const EffectRow& row : effectRegistry()) {
            const Rendering rendering(row.className, photo);
            for (int layer = 0; const auto& node : rendering.holder.manipulation()->children()) {
                const auto* view = dynamic_cast<const Bitmap*>(node.get());
                // A cast of a null mask gives null, so views without a mask are passed over like
                // those masked by something other than a Clip.
                const bool hasWindow = view && dynamic_cast<const Clip*>(view->mask().get());
                EXPECT_TRUE(!hasWindow || fillsItsWindow(*view, photo.rect()))
                    << qPrintable(row.name) << ", layer " << layer << ", " << size.height() << " high";
                // Nodes without a window are counted too, so the number in a failure is the node's
                // index among the children.
                ++layer;
            }
        }
    }
}

TEST(EffectLookup, KnowsTheRegistryAndNothingButClassNames)
{
    for (const EffectRow& row : effectRegistry())
        EXPECT_NE(findEffect(row.className), nullptr) << qPrintable(row.name);
    // The numbers end at 60, and a leading zero is not accepted, so lookup needs the exact class
    // name.
    for (const char* name : {"", "Effect_61", "Effect_05", "Poser"})
        EXPECT_EQ(findEffect(name), nullptr) << name;
}

} // namespace
} // namespace zepta::test
