/*
 * Reads the picture, sends it as a form with a date and an effect number, and turns the reply into
 * one completion or error event. `_transfer` holds whichever work is under way, so a new upload
 * replaces the one before.
 */
#include "services/FileSaveToServerManager.h"

#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Http.h"
#include "settings/Config.h"

namespace zepta {
namespace {

using Event = FileSaveToServerManagerEvent;

/// "Sat Jun 15 12:00:00 GMT+0200 2024"
QString dateText(const QDateTime& time)
{
    const int offset = time.offsetFromUtc();
    // `QTime` holds no negative time, so the sign is set apart: 5400 seconds give "GMT+0130".
    const QString zone = (offset < 0 ? "GMT-" : "GMT+") + QTime(0, 0).addSecs(std::abs(offset)).toString("hhmm");
    // The quotes keep the placeholder from being read as part of the date format.
    return time.toString("ddd MMM d hh:mm:ss '%1' yyyy").arg(zone);
}

QString twoDigits(const QString& effectId)
{
    // "7" becomes "07"; "12" stays.
    return toNumber(effectId) < 10 ? '0' + effectId : effectId;
}

} // namespace

void FileSaveToServerManager::upload(const QString& file, const QString& effectId)
{
    const auto bytes = _device.files.read(file);
    if (!bytes) {
        // Scheduled, so that a failed read is also reported after `upload` has returned.
        _transfer = _scheduler.after(0s, [this] { dispatch(Event::ON_IMAGE_UPLOAD_ERROR, ErrorCode::error_upload); });
        return;
    }
    HttpUpload form{
        .fields = {{"date", dateText(_scheduler.dateTime())}, {"effect_id", twoDigits(effectId)}},
        .fileField = "Filedata",
        .fileName = fileNameOf(file),
        .fileBytes = *bytes,
    };
    _transfer = _device.http.upload(
        Config::URL_UPLOAD, std::move(form), [this](const HttpReply& reply) { onReply(reply); },
        [this](double sent) { dispatch(Event::ON_IMAGE_UPLOAD_PROGRESS, sent); });
}

void FileSaveToServerManager::onReply(const HttpReply& reply)
{
    const QJsonValue stored = reply.json().value_or(QJsonValue());
    // The stored `uri` alone decides on success; `reply.ok` only selects the error.
    if (json::isSet(stored["uri"]))
        dispatch(Event::ON_IMAGE_UPLOAD_COMPLETE,
                 {json::text(stored["uri"]), json::text(stored["uri_full"]), json::text(stored["fid"])});
    else
        dispatch(Event::ON_IMAGE_UPLOAD_ERROR, reply.ok ? ErrorCode::generic_error : ErrorCode::error_upload);
}

} // namespace zepta
