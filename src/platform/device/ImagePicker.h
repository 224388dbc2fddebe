/// A native picker, which some devices offer beside the gallery's own browser.
#pragma once

#include "platform/time/Handle.h"

#include <QString>

#include <functional>

namespace zepta {

class ImagePicker {
public:
    /// `status` is "OK", with the path of the picked file, or else "DID_CANCEL", "ERROR", "NOT_SUPPORTED",
    /// "PICASSA_NOT_SUPPORTED" or a text of the device's own.
    using OnPicked = std::function<void(const QString& status, const QString& path)>;

    virtual ~ImagePicker() = default;

    virtual bool isAvailable() const = 0;

    /// A picker that is available answers once, after the call has returned.
    virtual Handle pick(OnPicked onPicked) = 0;
};

} // namespace zepta
