/*
 * Opens either the system's gallery browser or the picker extension and turns the outcome into an
 * event. A browsed item takes the shared road of the base class and comes back in `onPhotoLoaded`,
 * while a picked file and a saved creation are decoded from here. The three roads meet in
 * `createImageContainer`. They share the record `_crVO`, whose orientation has to be settled
 * before that call, because the picture is stood upright from it.
 */
#include "capture/CameraRollManager.h"

#include "capture/UprightTurn.h"
#include "events/ApplicationEvent.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/device/ImagePicker.h"
#include "platform/media/Xmp.h"
#include "vo/ApplicationVO.h"

#include <QUrl>

namespace zepta {

void CameraRollManager::initBrowse()
{
    // The choice is made after the snapshot's wait, so a second call during that wait opens no
    // second browser.
    snapshotMemory([this] { isPickerBarred() ? browseNative() : browseXTN(); });
}

void CameraRollManager::loadImage(const QString& fileUrl)
{
    // `toLocalFile` gives an empty path for a URL that is not a file URL. The read bypasses
    // `readAndStore`, so no STORE_IMAGE_BYTEARRAY is sent for a saved creation.
    const std::optional<QByteArray> bytes = device.files.read(QUrl(fileUrl).toLocalFile());
    if (!bytes)
        return ioError(READ_FAILED);
    decode(*bytes, [this, bytes = *bytes](QImage picture) {
        getXMP(bytes);
        createImageContainer(std::move(picture));
    });
}

bool CameraRollManager::isPickerBarred() const
{
    const QString deviceType = appVO.deviceType.toLower();
    // An empty entry bars every device. Other entries match anywhere in the lower-cased type and
    // must be lower case themselves: "tab" matches "MyTab 3", "Tab" does not.
    const auto namesThisDevice = [&](const QString& entry) { return entry.isEmpty() || deviceType.contains(entry); };
    return Config::ANDROID_ARCHITECTURE == "x86" || std::ranges::any_of(appVO.unsupported_devices, namesThisDevice);
}

void CameraRollManager::browseNative()
{
    appVO.imageModus = ImageModus::galleryBrowser;
    _browser = device.cameraRoll.browseForImage(std::bind_front(&CameraRollManager::onBrowseReport, this));
}

void CameraRollManager::browseXTN()
{
    // The check comes before the mode is set, so `imageModus` names the way that is really taken.
    if (!device.picker.isAvailable())
        return browseNative();
    appVO.imageModus = ImageModus::galleryPicker;
    _browser = device.picker.pick(std::bind_front(&CameraRollManager::onPicked, this));
}

void CameraRollManager::onBrowseReport(const BrowseReport& report)
{
    switch (report.status) {
    case BrowseReport::Status::selected:
        return onPhotoSelected(report.item);
    case BrowseReport::Status::cancelled:
        return browseCanceled();
    case BrowseReport::Status::error:
        return mediaError(report.error);
    case BrowseReport::Status::readError:
        return ioError(report.error);
    }
}

void CameraRollManager::onPicked(const QString& status, const QString& path)
{
    if (status == "OK")
        return importPickedFile(path);

    static const QStringList known{"DID_CANCEL", "ERROR", "NOT_SUPPORTED", "PICASSA_NOT_SUPPORTED"};
    // A status outside the list is tracked under one common name, and ends in `mediaError` below
    // like "ERROR" and "NOT_SUPPORTED".
    trackException(known.contains(status) ? "PhotoPicker.STATUS_" + status : "CameraRollManagerEvent.ON_MEDIA_ERROR");
    if (status == "DID_CANCEL")
        dispatch(CameraRollManagerEvent::ON_BROWSE_CANCELED);
    else if (status == "PICASSA_NOT_SUPPORTED")
        ioError({});
    else
        mediaError({});
}

/// The picker's file is taken as it is, without a look at its metadata.
void CameraRollManager::importPickedFile(const QString& path)
{
    dispatch(ApplicationEvent::ON_CAMERA_UI_COMPLETE);
    if (const std::optional<QByteArray> bytes = readAndStore(path)) {
        // The record outlives an import, so the values of the previous picture have to be cleared
        // here.
        _crVO.orientation = OrientationCode::UNKNOWN;
        _crVO.location = Location{};
        decode(*bytes, std::bind_front(&CameraRollManager::createImageContainer, this));
    }
}

void CameraRollManager::onPhotoLoaded(const Photo& facts, const QByteArray& bytes, QImage picture)
{
    // Replaces the whole record, which also empties its file fields. The XMP data is read
    // afterwards, so its orientation overrides the one from EXIF.
    _crVO = {facts};
    getXMP(bytes);
    createImageContainer(std::move(picture));
}

void CameraRollManager::browseCanceled()
{
    trackException("browse canceled");
    dispatch(CameraRollManagerEvent::ON_BROWSE_CANCELED);
}

void CameraRollManager::mediaError(const QString& description)
{
    dispatch(CameraRollManagerEvent::ON_MEDIA_ERROR, description);
}

void CameraRollManager::ioError(const QString& description)
{
    dispatch(CameraRollManagerEvent::ON_IO_ERROR, description);
}

void CameraRollManager::getXMP(const QByteArray& bytes)
{
    // Without a matching text property the orientation stays as it was; with several, the last one
    // wins.
    for (const XmpProperty& property : readXmp(bytes)) {
        const auto* text = std::get_if<QString>(&property.value);
        if (text && property.name == OrientationCode::XMP_PROPERTY)
            _crVO.orientation = *text;
    }
}

void CameraRollManager::createImageContainer(QImage picture)
{
    // The event carries nothing but the record, so the turn has to be finished before it is sent.
    standUpright(_crVO, std::move(picture), PhotoSource::gallery);
    dispatch(CameraRollManagerEvent::ON_GALLERY_IMAGE_SELECTED, _crVO);
}

} // namespace zepta
