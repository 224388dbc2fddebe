#pragma once

#include "platform/scene/EventSource.h"
#include "settings/ErrorCode.h"
#include "shop/SnapshotFile.h"

#include <QImage>

namespace zepta {

class Commander;
class FileSaveToServerManager;
struct UploadReply;

/// Takes the snapshot of an order to the product site by way of a JPEG file, with input locked. It ends in
/// ON_PRODUCTIMAGE_SAVE_COMPLETE or in the error section, and the file lives no longer than that.
class ProductImageSaveManager : public EventSource {
public:
    explicit ProductImageSaveManager(Commander& commander);
    ~ProductImageSaveManager() override;

    void start(const QImage& snapshot);
    /// Ends the upload, if there is one, and removes the file. No late reply can then pull the user out of a section.
    void cancel();

private:
    void upload();
    void onUploadComplete(const UploadReply& reply);
    void fail(ErrorCode code);

    Commander& _commander;
    std::optional<SnapshotFile> _file;
    std::unique_ptr<FileSaveToServerManager> _uploader; ///< goes before the file that it reads
};

} // namespace zepta
