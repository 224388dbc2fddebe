/// A picture of the device's gallery: an import fills the photo, a save fills the file.
#pragma once

#include "capture/Photo.h"

namespace zepta {

struct CameraRollManagerVO : Photo {
    static CameraRollManagerVO ofFile(const QString& path);

    QString file;
    QString filename;
    QString url;
};

class ApplicationVO;

/// Makes the file the one that sharing, submitting and remixing refer to.
void setCurrentFile(ApplicationVO& appVO, const CameraRollManagerVO& record);

} // namespace zepta
