/*
 * Writes a snapshot to a JPEG file, uploads it and keeps the id that the server gives it. start
 * leads by way of the writer's event to upload, and the uploader's events lead to onUploadComplete
 * or fail. Both ends go through cancel, which drops the uploader and the file, before they tell
 * anyone. The input lock taken in start is not lifted by this class itself.
 */
#include "shop/ProductImageSaveManager.h"

#include "capture/FileSaveToDeviceManager.h"
#include "display/ProgressBar.h"
#include "events/ApplicationEvent.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Reachability.h"
#include "platform/media/ImageCodec.h"
#include "services/FileSaveToServerManager.h"
#include "shell/Commander.h"
#include "vo/ApplicationVO.h"

namespace zepta {

ProductImageSaveManager::ProductImageSaveManager(Commander& commander) : _commander(commander) {}

// Defined here because the unique_ptr needs the full type of the uploader, which the header only
// declares.
ProductImageSaveManager::~ProductImageSaveManager() = default;

void ProductImageSaveManager::start(const QImage& snapshot)
{
    // A run still under way is ended first, so two uploads never share _file.
    cancel();
    _commander.lock();
    FileSaveToDeviceManager writer(_commander.device(), _commander.scheduler());
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_COMPLETE, [this](const CameraRollManagerVO& saved) {
        // The file is taken over before upload, which reads its path from _file.
        _file.emplace(_commander.device().files, saved.file);
        _commander.appVO().currentProductFile = saved.file;
        upload();
    });
    writer.on(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR, [this] { fail(ErrorCode::basic_error); });
    writer.saveProductImage(encodeJpeg(snapshot, Config::JPG_ENCODER_QUALITY_PRODUCT));
}

void ProductImageSaveManager::cancel()
{
    _uploader.reset();
    _file.reset();
}

void ProductImageSaveManager::upload()
{
    ProgressBar& progress = _commander.progress();
    progress.reset();
    progress.setType(ProgressType::sending_product);
    // Without a network no uploader is made, and fail removes the file just written.
    if (!_commander.device().network.isReachable()) {
        fail(ErrorCode::network_error);
        return;
    }

    using Upload = FileSaveToServerManagerEvent;
    _uploader = std::make_unique<FileSaveToServerManager>(_commander.device(), _commander.scheduler());
    _uploader->on(Upload::ON_IMAGE_UPLOAD_PROGRESS, [&progress](double share) { progress.update(share); });
    _uploader->on(Upload::ON_IMAGE_UPLOAD_ERROR, [this](ErrorCode code) { fail(code); });
    _uploader->on(Upload::ON_IMAGE_UPLOAD_COMPLETE, [this](const UploadReply& reply) { onUploadComplete(reply); });
    _uploader->upload(_file->path(), "product_snapshot");
}

void ProductImageSaveManager::onUploadComplete(const UploadReply& reply)
{
    // The id is read before cancel, which destroys the uploader that sent the reply.
    _commander.appVO().currentProductFileID = reply.fid;
    cancel();
    dispatch(ApplicationEvent::ON_PRODUCTIMAGE_SAVE_COMPLETE);
}

void ProductImageSaveManager::fail(ErrorCode code)
{
    cancel();
    _commander.showError(code);
}

} // namespace zepta
