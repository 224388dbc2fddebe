/*
 * Turns finished JPEG bytes into a new file in the app's folder and reports the outcome as an
 * event. Both public operations end in write, which takes the bytes and a function that makes a
 * file name from a time; a creation gets its XMP properties first, while a product snapshot goes
 * in unchanged. The outcome is sent before the call returns, so listeners have to be registered
 * beforehand.
 */
#include "capture/FileSaveToDeviceManager.h"

#include "capture/CreationName.h"
#include "capture/UprightTurn.h"
#include "platform/data/NumberText.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/Device.h"
#include "platform/device/FileSystem.h"
#include "platform/media/Xmp.h"
#include "platform/time/Scheduler.h"
#include "settings/Config.h"

namespace zepta {
namespace {

void addCoordinate(std::vector<XmpProperty>& properties, const QString& name, const std::vector<double>& numbers)
{
    QStringList texts;
    std::ranges::transform(numbers, std::back_inserter(texts), numberText);
    // One number becomes a plain text and several become a list, so {8.5} is stored as a single
    // value and {8, 30} as two; an empty vector adds no property.
    if (texts.size() == 1)
        properties.push_back({name, texts.front()});
    else if (!texts.isEmpty())
        properties.push_back({name, texts});
}

} // namespace

void FileSaveToDeviceManager::save(const QByteArray& jpeg, const QString& effectId,
                                   const std::optional<Location>& location)
{
    std::vector<XmpProperty> properties;
    if (location) {
        addCoordinate(properties, "longitude", location->longitude);
        addCoordinate(properties, "latitude", location->latitude);
    }
    properties.push_back({"effect_id", effectId});
    properties.push_back({OrientationCode::XMP_PROPERTY, OrientationCode::CREATION});
    write(withXmp(jpeg, properties), [&](const QDateTime& time) { return creationName(time, effectId); });
}

void FileSaveToDeviceManager::saveProductImage(const QByteArray& jpeg)
{
    write(jpeg, productSnapshotName);
}

/// Names tell the time to the second, so a name that is taken, even by another copy of the app at the same moment,
/// gives way to that of the next second.
void FileSaveToDeviceManager::write(const QByteArray& bytes, const NameAt& nameAt)
{
    if (bytes.isEmpty())
        return dispatch(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR);
    FileSystem& files = _device.files;
    for (QDateTime time = _scheduler.dateTime();; time = time.addSecs(1)) {
        const QString path = files.inDocuments(Config::APP_DEVICE_FOLDER_PATH + nameAt(time));
        switch (files.writeNew(path, bytes)) {
        case NewFile::nameTaken:
            // This continues the for loop, not the switch, so the loop's step supplies the next
            // name: after 12:00:59 comes 12:01:00.
            continue;
        case NewFile::failed:
            return dispatch(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_ERROR);
        case NewFile::written:
            _device.cameraRoll.refresh(path);
            return dispatch(FileSaveToDeviceManagerEvent::ON_IMAGE_SAVE_COMPLETE, CameraRollManagerVO::ofFile(path));
        }
    }
}

} // namespace zepta
