// The input is a file that the camera or the gallery delivers. It is imported, shown and saved as a creation.

#include "capture/CameraRollManager.h"
#include "capture/CameraUIManager.h"
#include "capture/CreationList.h"
#include "capture/FileSaveToDeviceManager.h"
#include "fuzz/FuzzTarget.h"
#include "platform/media/Xmp.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Container.h"
#include "support/ExifFixture.h"
#include "support/ModelFixture.h"
#include "support/Photos.h"

#include <QBuffer>
#include <QColorSpace>

namespace zepta {
namespace {

constexpr QSize THUMBNAIL(12, 16);
/// A few bytes can claim a huge picture, which takes seconds and shows nothing new.
constexpr qint64 MOST_PIXELS = 250'000;

// Holds one input as a file on a fake device and collects what both import roads report.
// TimeAndChance has to stay the first base, because FakeDevice is constructed with the scheduler,
// and `file` in turn needs the disk that the bases provide.
struct Import : TimeAndChance, FakeDevice {
    explicit Import(const QByteArray& bytes) : FakeDevice(scheduler), file(disk.put("/pictures/photo", bytes)) {}

    void fromCamera()
    {
        CameraUIManager manager(appVO, device, scheduler);
        manager.on(CameraUIManagerEvent::ON_PHOTO_LOADED, [this](const Photo& photo) { photos.push_back(photo); });
        manager.on(CameraUIManagerEvent::ON_CAMERA_UI_ERROR, [this] { ++errors; });
        manager.start();
        camera.shoot({.file = file});
        scheduler.advance(1s);
    }

    void fromGallery()
    {
        CameraRollManager manager(appVO, device, scheduler);
        manager.on(CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED,
                   [this](const Photo& photo) { photos.push_back(photo); });
        manager.on(CameraRollManagerEvent::ON_IO_ERROR, [this] { ++errors; });
        manager.initBrowse();
        // Time passes before the choice as well as after it, so that browsing is under way when
        // the file is selected.
        scheduler.advance(1s);
        cameraRoll.select({.file = file});
        scheduler.advance(1s);
    }

    QByteArray creationOf(const Photo& photo)
    {
        const QRectF bounds = photo.imageContainer->localBounds();
        EXPECT_EQ(bounds.topLeft(), QPointF());
        // Each axis has its own factor, so the container fills the thumbnail whatever its
        // proportions. One of 600 x 400 is scaled by 12 / 600 = 0.02 across and 16 / 400 = 0.04
        // down.
        const auto fit =
            QTransform::fromScale(THUMBNAIL.width() / bounds.width(), THUMBNAIL.height() / bounds.height());
        const QImage shown = rasterize(*photo.imageContainer, THUMBNAIL, {.ground = opaqueWhite, .transform = fit});
        FileSaveToDeviceManager(device, scheduler).save(encodeJpeg(shown), "space", photo.location);
        // If nothing was saved, the list gives an empty name and the result is empty bytes, which
        // the caller's size check then reports.
        return disk.content(listCreations(disk).value(0)).value_or(QByteArray());
    }

    const QString file;
    ApplicationVO appVO{device, random, scheduler};
    std::vector<Photo> photos;
    int errors = 0;
};

void run(const QByteArray& input)
{
    // This first decoding only finds out whether the picture exceeds the pixel limit. Input that
    // is broken in another way goes on, because the import has to answer it with an error event.
    const DecodedImage decoded = decodeImage(input, {.maxPixels = MOST_PIXELS, .fitWithin = THUMBNAIL});
    // The test depends on the wording of the decoder's message: if that changes, huge pictures are
    // no longer skipped.
    if (decoded.error.contains("too large"))
        return;

    Import import(input);
    import.fromCamera();
    import.fromGallery();
    // A road ends with a photo or an error, so the sum is 2 for two photos, two errors or one of
    // each. A missing or repeated event changes it.
    ASSERT_EQ(import.photos.size() + import.errors, 2U) << "each road has to end, once";
    for (const Photo& photo : import.photos) {
        const QByteArray creation = import.creationOf(photo);
        EXPECT_EQ(decodeJpeg(creation).storedSize, THUMBNAIL);
        EXPECT_THAT(readXmp(creation), testing::Contains(XmpProperty{"effect_id", "space"}));
    }
}

// The outcome of save() is not checked, so a format that Qt cannot write yields empty bytes as the
// input.
QByteArray fileOf(const QImage& picture, const char* format)
{
    QBuffer file;
    picture.save(&file, format);
    return file.data();
}

QByteArrayList corpus()
{
    const QByteArray jpeg = markedJpeg({24, 16});
    QImage translucent = markedPicture({3, 4}).convertToFormat(QImage::Format_ARGB32);
    // The top byte is alpha, here 0x80 of 0xFF or about half, so the files made from this picture
    // hold a pixel that is neither opaque nor clear.
    translucent.setPixel(0, 0, 0x80FFC400);
    QImage wideGamut = markedPicture({8, 8});
    wideGamut.setColorSpace(QColorSpace::DisplayP3);
    return {
        jpeg,
        withExif(jpeg, 6, true),
        withXmp(withExif(jpeg, 3), {{"orientation", "ROTATED_RIGHT"}, {"latitude", QStringList{"52", "31"}}}),
        fileOf(wideGamut, "jpeg"),
        fileOf(translucent, "png"),
        fileOf(translucent, "webp"),
        fileOf(translucent, "tiff"),
        fileOf(wideGamut, "tiff"),
    };
}

} // namespace

const FuzzTarget FuzzTarget::pictureImport{"picture_import", run, corpus};

} // namespace zepta
