/// Lets the user pick a picture from the device's gallery and hands it on upright.
#pragma once

#include "capture/AbstractCaptureManager.h"
#include "capture/CameraRollManagerEvent.h"

namespace zepta {

struct BrowseReport;

class CameraRollManager : public AbstractCaptureManager {
public:
    using AbstractCaptureManager::AbstractCaptureManager;

    /// Ends in ON_GALLERY_IMAGE_SELECTED, ON_BROWSE_CANCELED, ON_MEDIA_ERROR, ON_IO_ERROR or
    /// ADD_BITMAPDATA_UNSUPPORTED.
    void initBrowse();
    /// Hands on a saved creation as if it had been picked. The record keeps the location of the last import.
    void loadImage(const QString& fileUrl);

private:
    bool isPickerBarred() const;
    void browseNative();
    void browseXTN();
    void onBrowseReport(const BrowseReport& report);
    void onPicked(const QString& status, const QString& path);
    void importPickedFile(const QString& path);
    void onPhotoLoaded(const Photo& facts, const QByteArray& bytes, QImage picture) override;
    void browseCanceled();
    void mediaError(const QString& description);
    void ioError(const QString& description) override;
    void getXMP(const QByteArray& bytes);
    void createImageContainer(QImage picture);

    CameraRollManagerVO _crVO;
    Handle _browser;
};

} // namespace zepta
