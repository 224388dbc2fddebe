/*
 * Draws a shop card from flat colours and checks by the pixel where the photo, the print, the back
 * and the logo land. The fixture serves as the model and also as the lock that a turning card
 * takes. A test first changes the shared product or the picture cache, then calls makeCard, and
 * measures screen() or the card's snapshot with extentOf. The turns run on the scheduler's clock,
 * which moves when a test advances it, so a turn can be looked at halfway.
 */
#include "shop/ShopProduct.h"

#include "display/InputLock.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Stage.h"
#include "support/ModelFixture.h"
#include "vo/ShopProductVO.h"

namespace zepta {
namespace {

constexpr QRgb photoColor = 0xFF80FFFF;
constexpr QRgb creationColor = 0xFFFF0080;
// The creation multiplied into the photo, channel by channel: 80 x FF, FF x 00 and FF x 80, each
// over FF, give 80, 00 and 80. It differs from both sources, so extentOf can tell the print from
// the bare photo.
constexpr QRgb printedColor = 0xFF800080;
constexpr QRgb cardBlue = 0xFF000000 | Config::APP_COLOR_BLUE;

QImage plain(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Gives the smallest rectangle around the pixels of exactly this colour, or a null one if there
// are none. Blended pixels at an edge do not count.
QRect extentOf(QRgb color, const QImage& image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

/// The card is 450 wide, so the photo is shown at half its size.
struct ShopProductTest : ModelFixture, InputLock {
    ShopProductTest()
    {
        appVO.stageWidth = 500;
        appVO.stageHeight = 880;
        appVO.yGap = 11;
        appVO.fontSizeMiddle = 20;
        appVO.fontSizeMiddleBriko = 40;
        appVO.pictureCache.insert("photo", plain({900, 900}, photoColor));
    }

    void lock() override { locked = true; }
    void unlock() override { locked = false; }

    // Clears the stage first, so a loop can make one card after another and screen() shows just
    // the last.
    Ref<ShopProduct> makeCard(QSize creation = {75, 100})
    {
        appVO.shopImage = make<Bitmap>(plain(creation, creationColor));
        stage->removeChildren();
        return stage->add<ShopProduct>(appVO, scheduler, *this, product);
    }

    QImage screen() const { return rasterize(*stage, stage->size(), {.ground = opaqueWhite}); }

    std::shared_ptr<ShopProductVO> product = std::make_shared<ShopProductVO>(
        ShopProductVO{.imageUrl = "photo", .x = 420, .y = 100, .areawidth = 300, .areaheight = 400});
    Ref<Stage> stage = make<Stage>(scheduler, QSize(500, 880));
    bool locked = false;
};

TEST_F(ShopProductTest, MultipliesTheCreationIntoThePrintArea)
{
    // At half size the area is 150 x 200 at (210, 50). With "all", a creation of 70 x 100 is
    // fitted whole, to 140 x 200, and centred, hence x = 215; with "4:3" it fills the area. The
    // turn goes round the area's top left corner: the height of 200 then reaches left from 210 to
    // 10, and the margin of 5 becomes y = 55.
    const struct {
        QSize creation;
        const char* category;
        double rotation;
        QRect printed;
    } cases[] = {
        {{70, 100}, "all", 0, {215, 50, 140, 200}},
        {{150, 100}, "all", 0, {210, 100, 150, 100}},
        {{70, 100}, "4:3", 0, {210, 50, 150, 200}},
        {{70, 100}, "all", 90, {10, 55, 200, 140}},
    };
    for (const auto& [creation, category, rotation, printed] : cases) {
        product->category = category;
        product->rotation = rotation;
        makeCard(creation);
        EXPECT_EQ(extentOf(printedColor, screen()), printed) << category << " turned by " << rotation;
    }
}

TEST_F(ShopProductTest, APhotoDecodedSmallerKeepsThePrintWhereTheSiteSaysAndFillsTheCard)
{
    for (const QSize decoded : {QSize(900, 900), QSize(450, 450), QSize(100, 100)}) {
        appVO.pictureCache.insert("photo", plain(decoded, photoColor), {900, 900});
        const auto card = makeCard();
        EXPECT_EQ(card->getSnapshotBmd().size(), QSize(450, 450)) << decoded.width();
        const QImage shown = screen();
        EXPECT_EQ(extentOf(printedColor, shown), QRect(210, 50, 150, 200)) << decoded.width();
        EXPECT_EQ(extentOf(photoColor, shown).size(), QSize(450, 450)) << decoded.width();
    }
}

TEST_F(ShopProductTest, TheOverlayCoversThePrint)
{
    product->imageOverlayUrl = "overlay";
    // At half size the overlay hides rows 0 to 149. The print spans rows 50 to 249, so its last
    // 100 rows remain, from 150 on.
    appVO.pictureCache.insert("overlay", plain({900, 300}, opaqueWhite));
    makeCard();
    EXPECT_EQ(extentOf(printedColor, screen()), QRect(210, 150, 150, 100));
}

TEST_F(ShopProductTest, WithoutAPhotoOrAUsableAreaTheCardIsAPlainSquareWithTheCreation)
{
    for (const ShopProductVO& broken :
         {ShopProductVO{.imageUrl = "failed"}, {.imageUrl = "photo", .x = NOT_A_NUMBER}}) {
        *product = broken;
        const QImage snapshot = makeCard()->getSnapshotBmd();
        EXPECT_EQ(snapshot.size(), QSize(450, 450));
        EXPECT_TRUE(QColor(snapshot.pixel(10, 10)).saturation() == 0 && qAlpha(snapshot.pixel(10, 10)) == 255);
        // The creation has no green, and multiplying it into any grey keeps that at zero, so a
        // zero here shows that the creation reaches the middle.
        EXPECT_EQ(qGreen(snapshot.pixel(225, 225)), 0);
    }
}

TEST_F(ShopProductTest, TurnsInPerspectiveUnderTheLockAndResetsToTheFront)
{
    const auto card = makeCard();
    const QImage front = screen();

    card->flipIn();
    scheduler.advance(0.27s);
    const QImage turning = screen();
    const QRect photo = extentOf(photoColor, turning);
    const auto heightAt = [&](int x) { return extentOf(photoColor, turning.copy(x, 0, 1, 450)).height(); };
    EXPECT_LT(photo.width(), 350);
    EXPECT_GT(heightAt(photo.right() - 2), heightAt(photo.left() + 2) + 20);
    EXPECT_TRUE(locked);

    scheduler.advance(0.34s);
    EXPECT_FALSE(locked);
    EXPECT_EQ(screen().pixel(5, 5), cardBlue);
    EXPECT_TRUE(extentOf(photoColor, screen()).isNull());

    card->reset();
    EXPECT_EQ(screen(), front);
}

TEST_F(ShopProductTest, TheStillOfTheBackStandsWhereTheLiveFaceDoes)
{
    product->sizes = QStringList{"S", "XL"};
    const auto card = makeCard();
    card->flipIn();
    scheduler.advance(1s);
    const auto tiles = [this] { return extentOf(0xFF000000 | Config::APP_COLOR_GREY_DARK, screen()).center(); };
    const QPoint live = tiles();

    // The clock stays where it is after this call, so the screen shows the first moment of the
    // turn back, when a jump between the still and the live face would be seen.
    card->flipIn();
    EXPECT_LE((tiles() - live).manhattanLength(), 2);
}

TEST_F(ShopProductTest, OnlyTheSnapshotIsSignedAndItShowsTheFrontFromEitherSide)
{
    constexpr QRgb logoBlue = 0xFF000000 | Config::QZ_BLUE;
    const auto card = makeCard();
    const QImage snapshot = card->getSnapshotBmd();
    EXPECT_EQ(snapshot.size(), QSize(450, 450));
    // A null rectangle is contained in nothing, so this fails too if the logo is missing from the
    // snapshot.
    EXPECT_TRUE(QRect(320, 400, 116, 36).contains(extentOf(logoBlue, snapshot)));
    EXPECT_TRUE(extentOf(logoBlue, screen()).isNull());

    card->flipIn();
    scheduler.advance(1s);
    EXPECT_EQ(card->getSnapshotBmd(), snapshot);
}

} // namespace
} // namespace zepta
