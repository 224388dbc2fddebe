/// What an upload reports: any number of progress events, then either its completion or its error.
#pragma once

#include "platform/scene/EventSource.h"
#include "settings/ErrorCode.h"

#include <QString>

namespace zepta {

/// Where the site put the file.
struct UploadReply {
    QString uri;
    QString uri_full; ///< The public address.
    QString fid;
};

struct FileSaveToServerManagerEvent {
    static constexpr EventType<double> ON_IMAGE_UPLOAD_PROGRESS{"ON_IMAGE_UPLOAD_PROGRESS"}; ///< From 0 to 1.
    static constexpr EventType<UploadReply> ON_IMAGE_UPLOAD_COMPLETE{"ON_IMAGE_UPLOAD_COMPLETE"};
    /// `error_upload` when the transfer failed, `generic_error` when the reply names no stored file.
    static constexpr EventType<ErrorCode> ON_IMAGE_UPLOAD_ERROR{"ON_IMAGE_UPLOAD_ERROR"};
};

} // namespace zepta
