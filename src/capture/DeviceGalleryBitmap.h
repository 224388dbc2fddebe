/// A saved creation as the device gallery shows it.
#pragma once

#include "display/FittedBitmap.h"

namespace zepta {

class DeviceGalleryBitmap : public FittedBitmap {
public:
    /// `picture` may be a reduced copy; `nativeSize` is the size in the file, and empty for a file that has no picture.
    DeviceGalleryBitmap(QImage picture, QSize nativeSize, const ApplicationVO& appVO, Scheduler& scheduler)
        : FittedBitmap(std::move(picture), appVO, scheduler), _nativeSize(nativeSize)
    {
    }

    int nativeWidth() const { return _nativeSize.width(); }
    int nativeHeight() const { return _nativeSize.height(); }
    bool isPlaceholder() const { return _nativeSize.isEmpty(); }

private:
    QSize _nativeSize;
};

} // namespace zepta
