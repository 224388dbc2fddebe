/*
 * Builds a record that describes a file, with its photo part left at the defaults, and copies such
 * a record's file fields into the application state.
 */
#include "capture/CameraRollManagerVO.h"

#include "platform/device/FileSystem.h"
#include "vo/ApplicationVO.h"

#include <QUrl>

namespace zepta {

CameraRollManagerVO CameraRollManagerVO::ofFile(const QString& path)
{
    return {{}, path, fileNameOf(path), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)};
}

void setCurrentFile(ApplicationVO& appVO, const CameraRollManagerVO& record)
{
    appVO.currentFile = record.file;
    appVO.currentFileNameDevice = record.filename;
    appVO.currentFileURLDevice = record.url;
}

} // namespace zepta
