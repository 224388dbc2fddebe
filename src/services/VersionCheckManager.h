/// Reads the site's app-info document into the model, and offers an update when there is one.
#pragma once

#include "platform/scene/EventSource.h"

class QJsonValue;
class QString;

namespace zepta {

class ApplicationVO;
class Links;
struct Device;

/// Sends ON_JSON_INFO_LOADED once a whole document has been applied.
class VersionCheckManager : public EventSource {
public:
    VersionCheckManager(ApplicationVO& appVO, Device& device) : _appVO(appVO), _device(device) {}

    /// Starts the request.
    void init();

private:
    // Each returns false where the document lacks something, which ends the reading there.
    bool applySettings(const QJsonValue& info);
    bool applyVersion(const QJsonValue& info);
    bool applyNotification(const QJsonValue& notification);

    void offerUpdate();

    ApplicationVO& _appVO;
    Device& _device;
    Handle _request;
    Handle _dialog;
};

/// Compares number by number, a missing one counting as 0. False when either text is no version.
bool isNewerVersion(const QString& newest, const QString& installed);

/// Opens the app's page in the store of this system.
void openStorePage(const ApplicationVO& appVO, Links& links);

} // namespace zepta
