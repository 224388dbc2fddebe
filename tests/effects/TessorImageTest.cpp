/*
 * Applies effects to generated photos through TessorImage and checks the sizes and pixels that
 * come out. Effects may finish late, so a test either advances the fixture's scheduler itself or
 * uses Rendering, which does so by one second.
 */
#include "Rendering.h"

#include <gmock/gmock.h>

namespace zepta::test {
namespace {

struct TessorImageTest : testing::Test {
    Random random;
    Scheduler scheduler;
    EffectContext context{random, scheduler};
};

TEST_F(TessorImageTest, TakesTheScaledSizeInWholePixels)
{
    // A square that came out as 1079 x 1080 would lose the constants that shapes keep for squares.
    for (int side = 40; side < 60; ++side) {
        Bitmap photo(codedPhoto({side, side}));
        photo.fitWidth(108);
        const TessorImage holder(photo, {}, findEffect("Effect_25"), context);
        EXPECT_EQ(holder.bounds(), QRectF(0, 0, 108, 108)) << side;
    }

    // The height works out as 401 * 150 / 300 = 200.5, of which 200 whole rows are expected. Pixel
    // (60, 20) then lies at 60 / 150 = 0.4 and 20 / 200 = 0.1 of the photo.
    Bitmap photo(codedPhoto({300, 401}));
    photo.fitWidth(150);
    TessorImage holder(photo, {}, findEffect("Effect_12"), context);
    holder.manipulate();
    ASSERT_EQ(holder.imageBitmapData().size(), QSize(150, 200));
    EXPECT_LE(distance(holder.imageBitmapData().pixel(60, 20), codeAt({0.4, 0.1})), 3);
}

TEST_F(TessorImageTest, FlattensTransparencyOntoWhite)
{
    const Rendering rendering("Effect_5", plainPhoto({30, 40}, Qt::transparent));
    EXPECT_EQ(rendering.image().convertToFormat(QImage::Format_ARGB32), plainPhoto({30, 40}, Qt::white));
}

TEST_F(TessorImageTest, ADestroyedHolderIgnoresALateEffect)
{
    TessorImage holder(Bitmap(codedPhoto({60, 80})), {}, findEffect("Effect_6"), context);
    holder.on(ApplicationEvent::EFFECTS_APPLIED, [] { FAIL(); });
    holder.manipulate();
    holder.destroy();
    // Moves the clock on after the holder is gone, since a late callback would otherwise never get
    // its chance to run and fail the test.
    scheduler.advance(1s);

    EXPECT_TRUE(holder.imageBitmapData().isNull());
    EXPECT_TRUE(holder.children().empty());
}

TEST_F(TessorImageTest, AbuttingWindowsLeaveNoSeam)
{
    // On an odd size the centre lines run through the middle of pixels.
    const QImage photo = plainPhoto({91, 121}, QColor(20, 20, 20));
    for (const char* name : {"Effect_4", "Effect_5", "Effect_8", "Effect_12", "Effect_25", "Effect_30"}) {
        const Rendering rendering(name, photo);
        int lightest = 0;
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x)
                lightest = std::max(lightest, qGray(rendering.image().pixel(x, y)));
        }
        // The photo is grey 20 throughout, so a white ground that shone through a seam would lift
        // some pixel well above this limit.
        EXPECT_LT(lightest, 50) << name;
    }
}

} // namespace
} // namespace zepta::test
