/*
 * Follows a photo from the camera or the camera roll through the preview and the save to the
 * finished file. The app runs on fake devices and simulated time, so tests can look into the
 * middle of a save, make single disk calls fail and read the written JPEG back. The file is
 * compared with the preview or the original, and the menu bar and dialogs show whether the user
 * can go on.
 */
#include "effects/ResultContent.h"
#include "platform/media/Xmp.h"
#include "platform/scene/Bitmap.h"
#include "share/ShareMenue.h"
#include "support/ExifFixture.h"
#include "support/PhotoApp.h"
#include "support/Photos.h"

namespace zepta {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

const QString DONE = Config::TEXT_SAVE_SUCCESS_DOT.front();
const QString SAVED_HIT = "event|creation saved|click|no label";

struct PhotoRoad : testing::Test {
    PhotoRoad() { app.start(); }

    // Starts from home each time, so it can be called again after any outcome of the previous
    // visit.
    void openCamera()
    {
        app.goTo(Section::home);
        app.tapId("camera");
        app.settle();
    }

    // Reads the file that currentFile names, so it belongs after a save that succeeded.
    QByteArray savedFile() { return app.disk.content(app.appVO().currentFile).value(); }

    PhotoApp app;
};

TEST_F(PhotoRoad, ACameraPhotoIsSavedUprightAtFullSizeAndThenOfferedForSharing)
{
    openCamera();
    // The photo is stored as 800 x 600 with Exif data that turns it, so the creation has to
    // measure 600 x 800.
    app.camera.shoot({.file = app.disk.put("/camera/1.jpg", withExif(markedJpeg({800, 600}), 6, true))});
    EXPECT_TRUE(app.shows(Config::TEXT_CAMERA_IMPORT));
    app.settle();
    // A value other than 0, so that the check below proves that saving sends the gallery back to
    // its first entry.
    app.appVO().currentGalleryIndex = 3;

    app.tapBar(BarButton::save);
    // The wait ends while the picture is still being made: the text is up, but no file exists yet.
    app.wait(0.55s);
    EXPECT_TRUE(app.shows(Config::TEXT_IMAGE_GENERATING));
    EXPECT_THAT(app.creations(), IsEmpty());
    for (int step = 0; step < 16; ++step) {
        app.wait(0.1s);
        // The back key is pressed at every step and must neither break off the save nor open a
        // dialog.
        app.pressBack();
        EXPECT_FALSE(app.barEnabled(BarButton::save));
        // Done has to show from step 0 to step 12, which is 0.65 s to 1.85 s after the tap; later
        // it may disappear.
        EXPECT_TRUE(step > 12 || app.shows(DONE));
    }
    app.settle();
    EXPECT_TRUE(app.main().shareMenue().isOpen());
    EXPECT_EQ(app.bar(), "devicegallery new newsfeed");
    EXPECT_FALSE(app.isLocked() || app.dialogs.isOpen());

    EXPECT_EQ(app.creations(), QStringList{app.appVO().currentFile});
    EXPECT_TRUE(app.appVO().currentFileNameDevice.endsWith('_' + app.shape().toLower() + ".jpg"));
    EXPECT_EQ(decodeJpeg(savedFile()).storedSize, QSize(600, 800));
    EXPECT_THAT(readXmp(savedFile()), Contains(XmpProperty{"latitude", QStringList{"52", "31", "12.5"}}));
    EXPECT_EQ(app.appVO().currentGalleryIndex, 0);
    EXPECT_THAT(app.analytics.hits, Contains(SAVED_HIT));

    app.pressBack();
    app.settle();
    EXPECT_EQ(app.section(), Section::newsfeed);
}

TEST_F(PhotoRoad, TheFileKeepsTheRandomColoursOfThePreview)
{
    for (const char* shape : {"Pax", "Melon", "Miami"}) {
        app.importPhoto(markedJpeg({600, 800}));
        app.chooseShape(shape);
        ASSERT_EQ(app.shape(), shape);
        // Taken before the save, because colours drawn anew for the file would then differ from
        // it. The limit of 2 leaves room for the loss of JPEG compression.
        const QImage preview = app.main().controller().resultContent->getCurrentImage()->image();
        app.save();
        EXPECT_LT(difference(preview, decodeJpeg(savedFile()).image), 2) << shape;
    }
}

TEST_F(PhotoRoad, AFailedSaveIsNeverCalledDoneAndCanBeTriedAgain)
{
    app.importPhoto();
    int failures = 0;
    // Lets disk call 1 fail, then call 2 and so on, each time with a new save from the same
    // preview. The loop ends with the first save that needs fewer calls than that, and so
    // succeeds.
    for (int call = 1;; ++call, ++failures) {
        app.disk.failCall(call);
        app.tapBar(BarButton::save);
        bool saidDone = false;
        // Looks every 0.1 s for 3 s, since Done shows only for a while and a single look at the
        // end could miss it.
        for (int step = 0; step < 30; ++step) {
            app.wait(0.1s);
            saidDone |= app.shows(DONE);
        }
        if (app.disk.failurePending())
            break;
        EXPECT_FALSE(saidDone || app.shows(Config::TEXT_IMAGE_GENERATING));
        // A write that broke off must not leave a partial file among the creations.
        EXPECT_THAT(app.creations(), IsEmpty());
        EXPECT_THAT(app.analytics.hits, Not(Contains(SAVED_HIT)));
        ASSERT_EQ(app.dialogs.message(), messageOf(ErrorCode::basic_error));
        app.dialogs.press("OK");
        ASSERT_EQ(app.bar(), "discard effect save");
    }
    // Guards against a loop that ended in its first pass without testing a failure.
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(decodeJpeg(savedFile()));
}

TEST_F(PhotoRoad, APhotoThatIsGoneByTheRenderEndsTheSaveAsAFailedWriteDoes)
{
    app.importPhoto();
    // Takes the photo away between the import and the save, so the render finds nothing to draw.
    app.appVO().currentImage.reset();
    app.tapBar(BarButton::save);
    app.settle();
    ASSERT_EQ(app.dialogs.message(), messageOf(ErrorCode::basic_error));
    app.dialogs.press("OK");
    app.settle();
    EXPECT_FALSE(app.shows(Config::TEXT_IMAGE_GENERATING) || app.shows(DONE));
    EXPECT_THAT(app.creations(), IsEmpty());
    EXPECT_EQ(app.bar(), "discard effect save");
    EXPECT_TRUE(app.barEnabled(BarButton::save));
    EXPECT_FALSE(app.isLocked());
}

TEST_F(PhotoRoad, ACreationIsDiscardedOnlyAfterAYes)
{
    app.importPhoto();
    app.tapBar(BarButton::discard);
    app.dialogs.press("NO WAY");
    app.settle();
    EXPECT_EQ(app.bar(), "discard effect save");

    // Stands for a creation saved before, so that the empty value below proves that discarding
    // clears it.
    app.appVO().currentFile = "/earlier.jpg";
    app.pressBack();
    EXPECT_EQ(app.dialogs.message(), Config::ND_DELETE_MESSAGE_RESULT);
    app.dialogs.press("YES");
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_FALSE(app.isLocked() || app.shows(Config::TOOLTIP_TEXT));
    EXPECT_EQ(app.appVO().currentFile, "");
    // Only the creation is dropped; the imported photo stays as it was.
    EXPECT_EQ(app.disk.content("/pictures/photo.jpg"), markedJpeg());
}

TEST_F(PhotoRoad, OddFilesEndInAPictureOrInTheErrorSection)
{
    const QByteArray jpeg = markedJpeg();
    QByteArray oversized = jpeg;
    // In a JPEG the height and width start 5 bytes after the start of the FF C0 marker. Both
    // become 0xF001, so the header claims 61441 x 61441 pixels while the data stays small.
    oversized.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    for (const QByteArray& file : {QByteArray(), QByteArray("Dear diary"), jpeg.first(100), oversized}) {
        app.importPhoto(file);
        EXPECT_TRUE(app.shows(messageOf(ErrorCode::error_cameraroll_file)));
    }
    // These still give a picture: one has lost its last 500 bytes, the others are one pixel wide,
    // one of them turned by its Exif data.
    for (const QByteArray& file :
         {jpeg.chopped(500), markedJpeg({1, 1}), markedJpeg({1, 60'000}), withExif(markedJpeg({1, 60'000}), 6)}) {
        app.importPhoto(file);
        app.save();
        EXPECT_EQ(app.section(), Section::result);
        EXPECT_TRUE(app.main().shareMenue().isOpen());
    }
}

TEST_F(PhotoRoad, EveryOtherAnswerOfCameraAndGalleryLeadsSomewhere)
{
    using Status = CameraReport::Status;
    for (const CameraReport& report :
         {CameraReport{Status::cancelled}, {Status::error}, {Status::complete, {.file = "/missing.jpg"}}}) {
        openCamera();
        app.camera.answer(report);
        app.settle();
        EXPECT_EQ(app.section(), Section::home);
    }

    app.goTo(Section::cameraRoll);
    app.cameraRoll.answer({BrowseReport::Status::cancelled});
    app.settle();
    EXPECT_EQ(app.section(), Section::home);

    app.cameraRoll.canAddBitmaps = false;
    app.goTo(Section::cameraRoll);
    app.cameraRoll.select(deferredItem(markedPicture()));
    app.settle();
    EXPECT_TRUE(app.shows(messageOf(ErrorCode::add_bitmapdata_unsupported)));

    // Comes last, because without browsing the section shows its error on entry and there is no
    // selection to answer.
    app.cameraRoll.canBrowse = false;
    app.goTo(Section::cameraRoll);
    EXPECT_TRUE(app.shows(messageOf(ErrorCode::error_cameraroll)));
}

TEST_F(PhotoRoad, ASavedCreationCanBeRemixed)
{
    app.importPhoto();
    app.save();
    const QImage creation = decodeJpeg(savedFile()).image;
    app.goTo(Section::cameraRemix);
    EXPECT_EQ(app.section(), Section::result);
    // Both images are decoded from the same file, so they must be equal to the pixel. The cast
    // throws if the first child is no Bitmap.
    EXPECT_EQ(dynamic_cast<const Bitmap&>(*app.appVO().currentImage->children().front()).image(), creation);
}

} // namespace
} // namespace zepta
