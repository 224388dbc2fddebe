/*
 * Drives the camera manager and the camera roll manager through faked devices and a scheduler that
 * the tests advance by hand. Both managers write to the same event list and the same photo. A
 * helper starts a manager, lets it reach the point where it waits for the user, empties the list,
 * gives the answer and lets the rest run, so the list then holds only what the answer caused.
 */
#include "capture/CameraRollManager.h"
#include "capture/CameraUIManager.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/media/Xmp.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"
#include "support/ExifFixture.h"
#include "support/ModelFixture.h"
#include "support/Photos.h"

namespace zepta {
namespace {

constexpr QSize LANDSCAPE(40, 30), PORTRAIT(30, 40), SQUARE(30, 30);
const QString PATH = "/pictures/photo.jpg";

struct Capture : ModelFixture {
    Capture()
    {
        for (EventSource* manager : std::initializer_list<EventSource*>{&cuiManager, &crManager}) {
            record(*manager, ApplicationEvent::STORE_GALLERY_BROWSE_MEMORY, ApplicationEvent::ON_CAMERA_UI_COMPLETE,
                   CameraUIManagerEvent::STORE_IMAGE_BYTEARRAY, CameraUIManagerEvent::ADD_BITMAPDATA_UNSUPPORTED,
                   CameraUIManagerEvent::ON_PHOTO_LOADED, CameraUIManagerEvent::ON_CAMERA_UI_CANCEL,
                   CameraUIManagerEvent::ON_CAMERA_UI_ERROR, CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED,
                   CameraRollManagerEvent::ON_BROWSE_CANCELED, CameraRollManagerEvent::ON_MEDIA_ERROR,
                   CameraRollManagerEvent::ON_IO_ERROR);
            // Tracking hits join the same list under their message, so the expected lists show
            // where a hit falls between the events.
            manager->on(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
                        [this](const GoogleAnalyticsTrackerObject& hit) { events << hit.message; });
        }
        // The photo is overwritten but not reset: after a step that delivers none, it is still the
        // one from before.
        cuiManager.on(CameraUIManagerEvent::ON_PHOTO_LOADED, [this](const Photo& taken) { photo = taken; });
        crManager.on(CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED,
                     [this](const Photo& picked) { photo = picked; });
    }

    // Adds one handler per event type. Each takes its own copy of the name, as the parameters are
    // gone when the event comes.
    void record(EventSource& manager, const auto&... types)
    {
        (manager.on(types, [this, name = types.name] { events << QString::fromLatin1(name.data()); }), ...);
    }

    /// Each of these leaves in `events` what followed the user's answer.
    void answer(const std::function<void()>& user)
    {
        // The manager has to have announced that it is about to browse before the user can answer.
        // On an empty list the index is -1, for which value() gives an empty string, so the check
        // fails instead of reading out of range.
        scheduler.advance(100ms);
        ASSERT_EQ(events.value(events.size() - 1), "STORE_GALLERY_BROWSE_MEMORY");
        events.clear();
        user();
        scheduler.advance(1s);
    }

    void shoot(const MediaItem& item)
    {
        cuiManager.start();
        answer([&] { camera.shoot(item); });
    }

    void import(const MediaItem& item)
    {
        crManager.initBrowse();
        answer([&] { cameraRoll.select(item); });
    }

    void pick(const QString& status)
    {
        // Stays set for the rest of the test, so a later import in the same test would meet an
        // available picker too.
        picker.available = true;
        crManager.initBrowse();
        answer([&] { picker.answer(status, PATH); });
    }

    // Each call writes to the same path, which is also the one that the picker answers with.
    MediaItem file(const QByteArray& bytes) { return {.file = disk.put(PATH, bytes)}; }

    CameraUIManager cuiManager{appVO, device, scheduler};
    CameraRollManager crManager{appVO, device, scheduler};
    QStringList events;
    Photo photo;
};

TEST_F(Capture, PhotosAreStoodUpright)
{
    struct Case {
        QSize stored;
        quint16 exif;
        const char* code;
        double byCamera, byGallery;
    };
    // A landscape picture is turned whatever its EXIF value says, a portrait one only for 6 and 8.
    // Camera and gallery differ in one row: a landscape picture with value 3 turns by -90 for the
    // camera and by 90 for the gallery. Value 9 is reported as unknown, whereas 2 is passed on as
    // its number.
    const Case cases[] = {
        {LANDSCAPE, 1, "NORMAL", 90, 90},
        {PORTRAIT, 1, "NORMAL", 0, 0},
        {LANDSCAPE, 3, "UPSIDE_DOWN", -90, 90},
        {PORTRAIT, 3, "UPSIDE_DOWN", 0, 0},
        {LANDSCAPE, 6, "ROTATED_LEFT", 90, 90},
        {PORTRAIT, 6, "ROTATED_LEFT", 90, 90},
        {LANDSCAPE, 8, "ROTATED_RIGHT", -90, -90},
        {PORTRAIT, 8, "ROTATED_RIGHT", -90, -90},
        {SQUARE, 6, "ROTATED_LEFT", 90, 90},
        {SQUARE, 9, "UNKNOWN", 0, 0},
        {LANDSCAPE, 2, "2", 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.stored.width() << "x" << c.stored.height());
        const auto expectTurn = [&](double rotation) {
            EXPECT_EQ(photo.orientation, c.code);
            EXPECT_EQ(photo.image->rotation(), rotation);
            // A quarter turn swaps the sides, so 40 x 30 becomes 30 x 40. The bounds must also
            // start at 0,0: a picture turned about its corner has to be moved back into the
            // positive range.
            EXPECT_EQ(photo.imageContainer->bounds(), QRectF({}, rotation == 0 ? c.stored : c.stored.transposed()));
        };
        const MediaItem item = file(withExif(markedJpeg(c.stored), c.exif));
        shoot(item);
        expectTurn(c.byCamera);
        import(item);
        expectTurn(c.byGallery);
    }
}

TEST_F(Capture, TheCameraReportsInOrderAndCarriesThePosition)
{
    shoot(file(withExif(markedJpeg(), 1, true)));
    EXPECT_EQ(events, (QStringList{"ON_CAMERA_UI_COMPLETE", "STORE_IMAGE_BYTEARRAY", "ON_PHOTO_LOADED"}));
    // The fixture's GPS data have a latitude but no longitude, which gives an empty list and not
    // the lone 0.
    EXPECT_EQ(photo.location, (Location{.latitude = {52, 31, 12.5}, .longitude = {}}));
    EXPECT_EQ(appVO.imageModus, ImageModus::camera);

    shoot(file(markedJpeg()));
    EXPECT_EQ(photo.orientation, "UNKNOWN");
    // Without EXIF data both coordinates are back at the lone 0, so nothing of the shot before is
    // carried over.
    EXPECT_EQ(photo.location, Location{});

    cuiManager.start();
    answer([&] { camera.answer({CameraReport::Status::cancelled}); });
    EXPECT_EQ(events, (QStringList{"no photo taken", "ON_CAMERA_UI_CANCEL"}));
}

TEST_F(Capture, OnlyTheLowerCaseXmpOrientationOverrulesExif)
{
    // EXIF value 6 alone would turn the picture by 90. The property with the capital letter leaves
    // it at that, the lower-case one brings it to 0.
    const QByteArray turned = withExif(markedJpeg(), 6);
    import(file(withXmp(turned, {{ "Orientation", QString("ZIZARAROD") }})));
    EXPECT_EQ(photo.image->rotation(), 90);
    import(file(withXmp(turned, {{ "orientation", QString("ZIZARAROD") }})));
    EXPECT_EQ(photo.image->rotation(), 0);
}

TEST_F(Capture, ASavedCreationIsReopenedWithTheLastImportsPosition)
{
    import(file(withExif(markedJpeg(), 6, true)));
    // The space and the percent sign make sure that the path survives the way into a URL and back.
    disk.put("/my pictures/100%.jpg", withXmp(markedJpeg(), {{"orientation", QString("ZIZARAROD")}}));
    // Loading by URL does not pass through the helpers, so the list is emptied by hand.
    events.clear();
    crManager.loadImage(CameraRollManagerVO::ofFile("/my pictures/100%.jpg").url);
    scheduler.advance(1s);
    crManager.loadImage("file:///gone.jpg");
    EXPECT_EQ(events, (QStringList{"ON_GALLERY_IMAGE_SELECTED", "ON_IO_ERROR"}));
    EXPECT_EQ(photo.image->rotation(), 0);
    // The reopened file has no position of its own; the three numbers are those of the import
    // before it.
    EXPECT_EQ(photo.location.value().latitude.size(), 3U);
}

TEST_F(Capture, AnItemWithoutAFileGoesThroughAPrivateCopyThatIsRemoved)
{
    // The listing is compared before and after, so a copy left behind under whatever name would
    // show.
    const QStringList before = disk.paths();
    const MediaItem item = deferredItem(markedPicture(LANDSCAPE));
    import(item);
    EXPECT_EQ(photo.imageContainer->bounds().size(), PORTRAIT);
    EXPECT_EQ(disk.paths(), before);

    for (const int failingCall : {1, 2}) { // the write, and the read back
        // Whichever of the two calls fails, the error must be reported and the copy must be gone.
        disk.failCall(failingCall);
        shoot(item);
        EXPECT_EQ(events, (QStringList{"ON_CAMERA_UI_COMPLETE", "ON_CAMERA_UI_ERROR"}));
        EXPECT_EQ(disk.paths(), before);
    }

    import(deferredItem({}));
    EXPECT_EQ(events.last(), "ON_IO_ERROR");
    cameraRoll.canAddBitmaps = false;
    import(item);
    EXPECT_EQ(events.last(), "ADD_BITMAPDATA_UNSUPPORTED");
}

TEST_F(Capture, ThePickerIsUsedUnlessTheDeviceIsListed)
{
    picker.available = true;
    appVO.deviceType = "Acme Pocket";
    // One matching entry is enough to rule out the picker, and case does not count: "slab" does
    // not match "Acme Pocket", but "pocket" does.
    const std::pair<QStringList, bool> cases[] = {
        {{}, true}, {{"slab"}, true}, {{"slab", "pocket"}, false}, {{"slab", ""}, false}};
    for (const auto& [listed, usesPicker] : cases) {
        appVO.unsupported_devices = listed;
        picker.timesOpened = cameraRoll.timesOpened = 0;
        crManager.initBrowse();
        scheduler.advance(60ms);
        // A second request 60 ms after the first must not open a second browser. The 40 ms that
        // follow complete the 100 ms since the first request, by which time the mode is set.
        crManager.initBrowse();
        scheduler.advance(40ms);
        EXPECT_EQ(appVO.imageModus, usesPicker ? ImageModus::galleryPicker : ImageModus::galleryBrowser);
        scheduler.advance(1s);
        EXPECT_EQ(picker.timesOpened, usesPicker ? 1 : 0);
        EXPECT_EQ(cameraRoll.timesOpened, usesPicker ? 0 : 1);
    }
}

TEST_F(Capture, ThePickersAnswersAreReportedAndItsFileIsTakenWithoutMetadata)
{
    // Read as metadata, value 8 would turn this landscape picture by -90 and the position would be
    // filled in. The 90 and the default position checked after the loop show that neither was
    // used.
    file(withExif(markedJpeg(LANDSCAPE), 8, true));
    const std::pair<QString, QStringList> cases[] = {
        {"OK", {"ON_CAMERA_UI_COMPLETE", "STORE_IMAGE_BYTEARRAY", "ON_GALLERY_IMAGE_SELECTED"}},
        {"DID_CANCEL", {"PhotoPicker.STATUS_DID_CANCEL", "ON_BROWSE_CANCELED"}},
        {"NOT_SUPPORTED", {"PhotoPicker.STATUS_NOT_SUPPORTED", "ON_MEDIA_ERROR"}},
        {"PICASSA_NOT_SUPPORTED", {"PhotoPicker.STATUS_PICASSA_NOT_SUPPORTED", "ON_IO_ERROR"}},
        {"BUSY", {"CameraRollManagerEvent.ON_MEDIA_ERROR", "ON_MEDIA_ERROR"}},
    };
    // Only the first answer delivers a photo, so the checks after the loop still see that one.
    for (const auto& [status, expected] : cases) {
        pick(status);
        EXPECT_EQ(events, expected);
    }
    EXPECT_EQ(photo.image->rotation(), 90);
    EXPECT_EQ(photo.location, Location{});

    disk.failReads();
    pick("OK");
    EXPECT_EQ(events.last(), "ON_IO_ERROR");
}

} // namespace
} // namespace zepta
