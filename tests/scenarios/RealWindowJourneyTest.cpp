#include "capture/CreationName.h"
#include "platform/media/ImageCodec.h"
#include "platform/media/Xmp.h"
#include "settings/Config.h"
#include "support/Photos.h"
#include "support/Printers.h"
#include "support/RealApp.h"
#include "support/SiteProcess.h"
#include "vo/EffectRegistry.h"

#include <QDir>
#include <QPoint>
#include <QRect>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Colours that tell what the screen shows. Icons of the menu bar are blue while they can be tapped.
constexpr QRgb BLUE = Config::QZ_BLUE;
constexpr QRgb SOCIAL_BLUE = Config::APP_COLOR_BLUE;
constexpr QRgb GREY_BUTTON = 0x666C7E;
constexpr QRgb WHITE = Config::APP_COLOR_WHITE;

// Places on the screen of the default device, 480 x 854, whose menu bar starts at 760.
const QPoint CAMERA_ICON(240, 821);
const QPoint LEFT_ICON(66, 790), TRASH_ICON(66, 794), BACK_ICON(66, 805);
const QPoint SAVE_ICON(413, 792), NEWSFEED_ICON(413, 787), SHOP_ICON(413, 797), SHARE_ICON(413, 798);
const QPoint IMPORT_BUTTON(240, 695);
/// A photo of 3:4 fills the width, between grey bands of 60 pixels.
const QRect PREVIEW(0, 60, 480, 640);
/// A button of the social row, which shows while the share menu is up.
const QPoint SOCIAL_BUTTON(50, 700);
const QPoint SUBMIT_BUTTON(240, 456), SUBMIT_BUTTON_TOP(240, 415);
const QPoint ADDRESS_FIELD(240, 356), ADDRESS_FIELD_TOP(240, 314), SEND_BUTTON(240, 450);
const QRect ADDRESS_FIELD_INSIDE(30, 320, 420, 70);
/// The shop button of the menu over the thanks for a submission, and of that over the newsfeed.
const QPoint SHOP_BUTTON_TOP(240, 511), FEED_SHOP_BUTTON(240, 562), FEED_SHOP_BUTTON_TOP(240, 521);
const QPoint FEED_MASTHEAD(10, 10), FIRST_CARD(240, 400);
const QRect FIRST_CARD_PICTURE(12, 128, 456, 608);
const QPoint PRODUCT(240, 420), PRODUCT_EDGE(30, 420), SIZE_M(208, 421), SIZE_M_TOP(208, 400), BUY_BUTTON(240, 546);
const QPoint PAY_BUTTON(165, 688), PAY_BUTTON_EDGE(60, 700);

bool contains(const QImage& image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [color](QRgb pixel) { return (pixel & RGB_MASK) == color; }))
            return true;
    }
    return false;
}

QString tapAt(QPoint place)
{
    return QString("mousemove %1 %2 click 1").arg(place.x()).arg(place.y());
}

/// The real program with the real site, whose gallery holds two green creations of someone else. Every step waits
/// for what the screen, the data folder or the site comes to show. A tap that the app may miss while its input is
/// locked for a moment is repeated until its first effect shows, at a place where a repetition does no harm.
struct RealWindowJourney : testing::Test {
    RealWindowJourney()
    {
        QImage green(600, 800, QImage::Format_RGB32);
        green.fill(0x00BE73);
        for (int i = 0; i < 2; ++i)
            site.submit(encodeJpeg(green), {{"email", "bob@example.org"}, {"guid", "BOB@zepta.example"}});
        QFile file(photo);
        if (!file.open(QIODevice::WriteOnly) || file.write(markedJpeg({900, 1200})) < 0)
            throw std::runtime_error("the photo could not be written");
    }

    bool shows(QPoint place, QRgb color) const { return app.pixel(place) == color; }
    /// Taps again while `state` does not come, as when the app has locked its input for a moment.
    bool tap(QPoint place, const std::function<bool()>& state) { return app.retry(tapAt(place), state); }

    QStringList creations() const { return QDir(app.dataPath("DCIM/Zepta")).entryList(QDir::Files); }

    SiteProcess site;
    RealApp app;
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.jpg");
};

TEST_F(RealWindowJourney, APhotoIsShapedSavedSubmittedFoundFirstInTheNewsfeedAndOrdered)
{
    app.launch({"--site-url", site.url()});
    ASSERT_TRUE(app.waitUntil([&] { return shows(FEED_MASTHEAD, BLUE) && shows(CAMERA_ICON, BLUE); }));

    // The desktop's file dialog takes the keys as it opens.
    ASSERT_TRUE(tap(CAMERA_ICON, [&] { return !shows(CAMERA_ICON, BLUE); }));
    ASSERT_TRUE(app.waitForPixel(IMPORT_BUTTON, GREY_BUTTON));
    ASSERT_TRUE(tap(IMPORT_BUTTON, [&] { return app.focusedWindow() == "Import a photo"; }));
    app.input("type " + photo);
    app.input("key Return");
    ASSERT_TRUE(app.waitUntil([&] { return shows(TRASH_ICON, BLUE) && shows(SAVE_ICON, BLUE); }));

    // A swipe brings the next shape; the bar is off while it is drawn.
    const QImage firstShape = app.grab(PREVIEW);
    ASSERT_TRUE(app.retry("mousemove 400 400 mousedown 1 mousemove 300 400 mousemove 100 400 mouseup 1",
                          [&] { return !shows(SAVE_ICON, BLUE); }));
    ASSERT_TRUE(app.waitUntil([&] { return shows(SAVE_ICON, BLUE) && app.grab(PREVIEW) != firstShape; }));
    const QImage secondShape = app.grab(PREVIEW);

    ASSERT_TRUE(tap(SAVE_ICON, [&] { return !shows(SAVE_ICON, BLUE); }));
    ASSERT_TRUE(app.waitUntil([&] { return shows(SUBMIT_BUTTON_TOP, BLUE) && shows(SOCIAL_BUTTON, SOCIAL_BLUE); }));
    ASSERT_EQ(creations().size(), 1);
    const QString creationName = creations().front();
    QFile creationFile(app.dataPath("DCIM/Zepta/" + creationName));
    ASSERT_TRUE(creationFile.open(QIODevice::ReadOnly));
    const QByteArray creation = creationFile.readAll();
    const QImage saved = decodeJpeg(creation).image;

    // The keys go to the field once the tap has hidden its placeholder.
    ASSERT_TRUE(tap(SUBMIT_BUTTON, [&] { return !shows(SOCIAL_BUTTON, SOCIAL_BLUE); }));
    ASSERT_TRUE(app.waitUntil([&] { return shows(ADDRESS_FIELD_TOP, WHITE) && shows(SEND_BUTTON, GREY_BUTTON); }));
    ASSERT_TRUE(app.waitUntil([&] { return app.focusedWindow() == "ZEPTA"; }));
    ASSERT_TRUE(tap(ADDRESS_FIELD, [&] { return !contains(app.grab(ADDRESS_FIELD_INSIDE), Config::APP_COLOR_GREY); }));
    app.input("type ada@example.org");
    ASSERT_TRUE(tap(SEND_BUTTON, [&] { return !shows(SEND_BUTTON, GREY_BUTTON); }));
    ASSERT_TRUE(app.waitUntil([&] { return shows(SHOP_BUTTON_TOP, BLUE) && shows(NEWSFEED_ICON, BLUE); }));
    EXPECT_EQ(site.galleryCount(), 3);

    // The newsfeed shows the new creation first, above those that were there before.
    ASSERT_TRUE(tap(NEWSFEED_ICON, [&] { return !shows(SHOP_BUTTON_TOP, BLUE); }));
    ASSERT_TRUE(app.waitUntil([&] { return difference(app.grab(FIRST_CARD_PICTURE), saved) < 8; }))
        << "The first card differs from the creation by " << difference(app.grab(FIRST_CARD_PICTURE), saved);
    ASSERT_TRUE(tap(FIRST_CARD, [&] { return shows(SOCIAL_BUTTON, SOCIAL_BLUE); }));
    ASSERT_TRUE(app.waitForPixel(FEED_SHOP_BUTTON_TOP, BLUE));

    // The first product is the shirt: turned over, given a size and bought.
    ASSERT_TRUE(tap(FEED_SHOP_BUTTON, [&] { return !shows(LEFT_ICON, BLUE); }));
    ASSERT_TRUE(app.waitUntil([&] { return shows(SHOP_ICON, BLUE) && shows(BACK_ICON, BLUE); }));
    const QRgb front = app.pixel(PRODUCT_EDGE);
    ASSERT_TRUE(tap(PRODUCT, [&] { return !shows(PRODUCT_EDGE, front); }));
    ASSERT_TRUE(app.waitUntil(
        [&] { return shows(PRODUCT_EDGE, SOCIAL_BLUE) && shows(SIZE_M_TOP, Config::APP_COLOR_GREY_DARK); }));
    ASSERT_TRUE(tap(SIZE_M, [&] { return shows(SIZE_M_TOP, WHITE); }));
    ASSERT_TRUE(tap(BUY_BUTTON, [&] { return !shows(BACK_ICON, BLUE); }));

    // A second order of the same snapshot would not count, so the site's page may be tapped again.
    ASSERT_TRUE(app.waitUntil([&] { return shows(PAY_BUTTON_EDGE, BLUE) && shows(BACK_ICON, BLUE); }));
    ASSERT_TRUE(tap(PAY_BUTTON, [&] { return shows(SHARE_ICON, BLUE); }));

    const auto gallery = site.gallery();
    ASSERT_EQ(gallery.size(), 3U);
    EXPECT_EQ(gallery.back().user, "ada@example.org");
    EXPECT_EQ(gallery.back().fileName, creationName);
    EXPECT_THAT(site.orders(),
                ElementsAre(SiteProcess::Order{"Shirt", "M", "29", "ada@example.org", gallery.back().nid}));

    // The creation is the second shape at the photo's size, and the snapshot of the order is gone.
    EXPECT_EQ(creations(), QStringList{creationName});
    EXPECT_THAT(QDir(app.dataPath("DCIM/Zepta")).entryList({"zepta_purchase_*"}), IsEmpty());
    const QString shape = shapePartOf(creationName);
    QStringList shapes;
    for (const EffectRow& row : effectRegistry())
        shapes << row.name.toLower();
    EXPECT_THAT(shapes, Contains(shape));
    EXPECT_THAT(readXmp(creation), Contains(XmpProperty{"effect_id", shape}));
    EXPECT_EQ(decodeJpeg(creation).storedSize, QSize(900, 1200));
    EXPECT_LT(difference(saved, secondShape), 2);
}

} // namespace
} // namespace zepta
