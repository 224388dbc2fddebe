/*
 * Plays through the gallery of saved creations in the whole app, on a fake disk and with simulated
 * time. Tests fill the disk, enter the section, then swipe, tap or delete, and compare the shown
 * file with the "position|total" counter. The position counts within the files that are left, so
 * it can differ from the number in a file's name.
 */
#include "capture/DeviceGalleryContent.h"
#include "platform/scene/Bitmap.h"
#include "share/ShareMenue.h"
#include "support/PhotoApp.h"

namespace zepta {
namespace {

struct DeviceGallery : testing::Test {
    DeviceGallery() { app.start(); }

    /// The files are listed in the order of their numbers, from 1.
    static QString path(int number) { return PhotoApp::FOLDER + QString("%1_zack.jpg").arg(number); }

    // Adds just the files that are missing, so a test can put a damaged file first, or call this
    // again after a delete to restore what was removed.
    void open(int count)
    {
        for (int number = 1; number <= count; ++number) {
            if (!app.disk.exists(path(number)))
                put(number, markedJpeg({900, 1200}));
        }
        app.goTo(Section::devicegallery);
    }

    // A higher number gives an older date, which puts file 1, a day old, at the front of the
    // gallery.
    void put(int number, const QByteArray& bytes) { app.disk.put(path(number), bytes, _today.addDays(-number)); }

    void expectShown(int number, const QString& counter)
    {
        app.settle();
        EXPECT_EQ(app.appVO().currentFile, path(number));
        EXPECT_TRUE(app.shows(counter)) << qPrintable(app.texts().join(" | "));
        const Bitmap& picture = *app.appVO().currentDeviceGalleryItem;
        EXPECT_NEAR(stageBounds(picture).center().x(), 240, 1);
        // The picture that was flipped away has to be gone from the container once the app has
        // settled.
        EXPECT_EQ(picture.parent()->children().size(), 1U);
    }

    void discard(const QString& answer)
    {
        app.tapBar(BarButton::discard);
        app.dialogs.press(answer);
    }

    bool sharing() { return app.main().shareMenue().isOpen(); }

    PhotoApp app;

private:
    // Declared after app, whose scheduler supplies the date.
    QDateTime _today = app.scheduler.dateTime();
};

TEST_F(DeviceGallery, WithoutCreationsItSaysSo)
{
    open(0);
    EXPECT_TRUE(app.shows(Config::TEXT_GALLERY_EMPTY));
    EXPECT_EQ(app.bar(), "new");
}

TEST_F(DeviceGallery, SwipesFlipInARingAndThePlaceIsKept)
{
    open(12);
    // Set so that the check below proves that a flip clears the upload address of the previous
    // picture.
    app.appVO().currentFileURL = "http://site/uploaded.jpg";
    app.swipe(SwipeDirection::right);
    expectShown(12, "12|12");
    EXPECT_EQ(app.appVO().currentFileURL, "");

    app.swipe(SwipeDirection::left);
    app.wait(0.55s);
    app.swipe(SwipeDirection::left); // too early
    app.wait(0.1s);
    // Of the three swipes the first and this one count: 12 wraps to 1, then 1 goes to 2. Had the
    // one in between counted too, file 3 would be shown.
    app.swipe(SwipeDirection::left);
    expectShown(2, "2|12");

    app.goTo(Section::home);
    open(12);
    expectShown(2, "2|12");
    // An index beyond the 12 files falls back to the last one.
    app.appVO().currentGalleryIndex = 40;
    open(12);
    expectShown(12, "12|12");
}

TEST_F(DeviceGallery, ATapOffersTheOnlyCreationForSharingAndPrinting)
{
    open(1);
    // With a single creation there is nothing to flip to, so the tap right after it still works.
    app.swipe(SwipeDirection::left);
    app.tapAt({240, 200});
    expectShown(1, "1|1");
    EXPECT_TRUE(sharing());
    EXPECT_LT(app.appVO().currentDeviceGalleryItem->width(), 400);

    app.main().changeSection(Section::shop);
    EXPECT_EQ(QSizeF(app.appVO().shopImageWidth, app.appVO().shopImageHeight), QSizeF(900, 1200));
    const QImage& picture = app.appVO().shopImage->image();
    // Left of the middle the picture is red and right of it blue, so a mirrored or turned picture
    // would fail here.
    EXPECT_GT(qRed(picture.pixel(picture.width() / 2 - 4, 4)), 240);
    EXPECT_GT(qBlue(picture.pixel(picture.width() / 2 + 4, 4)), 240);
}

TEST_F(DeviceGallery, DeletingShowsTheNextThenTheNewLastAndFinallyGoesHome)
{
    open(3);
    discard("NO WAY");
    EXPECT_EQ(app.bar(), "discard new plus");
    discard("YES");
    expectShown(2, "1|2");
    app.swipe(SwipeDirection::left);
    // The flip from file 2 to file 3 is under way, and file 3 is already the one that gets
    // deleted.
    app.wait(0.2s);
    discard("YES"); // in the middle of the flip to the last one
    expectShown(2, "1|1");
    discard("YES");
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_EQ(app.creations(), QStringList());
    EXPECT_EQ(app.cameraRoll.refreshed, (QStringList{path(1), path(3), path(2)}));
}

TEST_F(DeviceGallery, TheFileThatWasAskedAboutIsTheOneDeleted)
{
    open(3);
    app.tapBar(BarButton::discard);
    // Flips to file 2 while the question about file 1 is still open.
    app.main().controller().devicegalleryContent->autoSwipe(SwipeDirection::left);
    app.settle();
    app.dialogs.press("YES");
    EXPECT_EQ(app.creations(), (QStringList{path(2), path(3)}));
}

TEST_F(DeviceGallery, AFaultAtAnyStepOfADeleteLosesNothingAndLeavesAWayOn)
{
    // Each pass makes a later disk call fail, until a delete finishes without reaching the armed
    // failure. A fault in call 1 keeps file 1 and shows an error; after a later one the file is
    // gone and no message appears. File 2 must survive every pass.
    for (int call = 1; !app.disk.failurePending(); ++call) {
        open(2);
        app.disk.failCall(call);
        discard("YES");
        app.settle();
        EXPECT_FALSE(app.isLocked());
        EXPECT_TRUE(app.disk.exists(path(2)));
        EXPECT_EQ(app.disk.exists(path(1)), call == 1);
        EXPECT_EQ(app.dialogs.message(), call == 1 ? messageOf(ErrorCode::basic_error) : "");
        if (app.dialogs.isOpen()) {
            app.dialogs.press("OK");
            expectShown(1, "1|2");
        }
    }
}

TEST_F(DeviceGallery, NothingIsSharedOfADamagedFileOrDuringAFlip)
{
    put(1, "no picture");
    open(2);
    app.saveScreenshot("gallery-damaged");
    app.tapAt({240, 200});
    app.tapBar(BarButton::plus);
    app.swipe(SwipeDirection::left);
    app.wait(0.2s);
    app.tapBar(BarButton::plus);
    expectShown(2, "2|2");
    EXPECT_FALSE(sharing());

    app.swipe(SwipeDirection::left);
    expectShown(1, "1|2");
    discard("YES");
    expectShown(2, "1|1");
    // The same tap that did nothing on the damaged file now opens the menu, which shows that the
    // button itself works.
    app.tapBar(BarButton::plus);
    EXPECT_TRUE(sharing());
}

} // namespace
} // namespace zepta
