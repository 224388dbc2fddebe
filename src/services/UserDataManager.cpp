/*
 * Loads the user's record by name, lets its filled values replace those of the app, and posts the
 * combined record back. One reply drives the whole chain: onUserDataLoaded reads it, merge updates
 * the model and the submitted images, and put sends the outcome. The app's model is the meeting
 * point, since the posted values are read from it after the merge.
 */
#include "services/UserDataManager.h"

#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "services/SubmittedImagesManager.h"
#include "vo/ApplicationVO.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zepta {
namespace {

// The site wraps each value of a record: {"und": [{"value": ...}]}.

QString unwrapped(const QJsonValue& field)
{
    return json::text(field["und"][0]["value"]);
}

QJsonObject wrapped(const QString& value)
{
    return {{"und", QJsonArray{QJsonObject{{"value", value}}}}};
}

UserDataVO recordOf(const QJsonValue& reply)
{
    // A name that is not set becomes an empty text, by which onUserDataLoaded recognises a reply
    // without a user.
    return {
        .email = json::isSet(reply["name"]) ? json::text(reply["name"]) : QString(),
        .guid = unwrapped(reply["field_guid"]),
        .deviceid = unwrapped(reply["field_deviceid"]),
        .tooltipSeen = unwrapped(reply["field_tooltipseen"]),
        .shakeNotificationSeen = unwrapped(reply["field_shakenotificationseen"]),
        .submittedImages = unwrapped(reply["field_submittedimages"]),
    };
}

QByteArray bodyOf(const UserDataVO& record)
{
    const Form fields{
        {"field_guid", record.guid},
        {"field_tooltipseen", record.tooltipSeen},
        {"field_shakenotificationseen", record.shakeNotificationSeen},
        {"deviceid", record.deviceid}, // Without the prefix that it has in a reply.
    };
    QJsonObject data;
    for (const auto& [key, value] : fields) {
        // Empty values are left out of the post, so the site is not sent blanks for what the app
        // does not know.
        if (!value.isEmpty())
            data[key] = wrapped(value);
    }
    return json::write(QJsonObject{{"email", record.email}, {"data", data}});
}

QString debugText(const UserDataVO& record)
{
    // One call with five arguments replaces the markers in a single pass, so a "%1" inside a value
    // stays as it is.
    return QString("onUserDataLoaded:\nguid: %1\nemail: %2\ndeviceid: %3\ntooltipseen: %4\nshakenotificationseen: %5")
        .arg(record.guid, record.email, record.deviceid, record.tooltipSeen, record.shakeNotificationSeen);
}

} // namespace

UserDataManager::UserDataManager(ApplicationVO& appVO, Http& http, SubmittedImagesManager& submitted)
    : _appVO(appVO), _submitted(submitted), _requests(http)
{
}

void UserDataManager::get(const QString& userName)
{
    if (userName.isEmpty())
        return;
    // The address ends in an open query parameter, so the name must be encoded to stay one value.
    _requests.get(Config::DRUPAL_USER_VO_DB_PATH_GET + percentEncoded(userName),
                  [this](const HttpReply& reply) { onUserDataLoaded(reply); });
}

void UserDataManager::put(const UserDataVO& record)
{
    _requests.post(Config::DRUPAL_USER_VO_DB_PATH_PUT, bodyOf(record), [this](const HttpReply& reply) {
        dispatch(reply.ok ? ApplicationEvent::ON_USER_DATA_SAVED : ApplicationEvent::ON_USER_DATA_SAVE_ERROR);
    });
}

void UserDataManager::onUserDataLoaded(const HttpReply& reply)
{
    const auto document = reply.json();
    if (!document) {
        dispatch(ApplicationEvent::ON_USER_DATA_LOAD_ERROR);
        return;
    }
    const UserDataVO server = recordOf(*document);
    // A readable reply without a name ends here: nothing is merged or posted, and neither the
    // loaded nor the error event follows.
    if (server.email.isEmpty())
        return;
    dispatch(ApplicationEvent::DEBUG_MESSAGE, debugText(server));
    // The merge comes before the loaded event, so its listeners see the new values. The outcome of
    // the post is reported by an event of its own.
    put(merge(server));
    dispatch(ApplicationEvent::ON_USER_DATA_LOADED);
}

/// The site's value wins, but an empty one never clears ours.
UserDataVO UserDataManager::merge(const UserDataVO& server)
{
    if (!server.guid.isEmpty())
        _appVO.setGuid(server.guid);
    if (!server.tooltipSeen.isEmpty())
        _appVO.setTooltipSeen(server.tooltipSeen);
    if (!server.shakeNotificationSeen.isEmpty())
        _appVO.setShakeNotificationSeen(server.shakeNotificationSeen);
    // This replaces the list in memory as a whole; the two lists are not joined.
    if (!server.submittedImages.isEmpty())
        _submitted.generateArray(server.submittedImages);

    // Read back from the model: if the site has no guid and the app has "g1", the post carries
    // "g1". The device id is the app's own, whatever the site sent.
    return {
        .email = server.email,
        .guid = _appVO.guid(),
        .deviceid = _appVO.deviceid.value_or(QString()),
        .tooltipSeen = _appVO.tooltipSeen(),
        .shakeNotificationSeen = _appVO.shakeNotificationSeen(),
    };
}

} // namespace zepta
