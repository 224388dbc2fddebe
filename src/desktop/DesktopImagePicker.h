/// A desktop has no picker beside its file dialog.
#pragma once

#include "platform/device/ImagePicker.h"

namespace zepta {

class DesktopImagePicker : public ImagePicker {
public:
    bool isAvailable() const override { return false; }
    Handle pick(OnPicked /*onPicked*/) override { return {}; }
};

} // namespace zepta
