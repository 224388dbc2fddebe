/*
 * Fetches one JSON document and applies it in three steps: settings, version, notification. The
 * steps share the model and run in that order, and the first that finds its part lacking stops the
 * rest. A newer version opens a dialog that can lead to the store page.
 */
#include "services/VersionCheckManager.h"

#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/Http.h"
#include "platform/device/Links.h"
#include "vo/ApplicationVO.h"

#include <QVersionNumber>

namespace zepta {
namespace {

std::optional<QVersionNumber> versionOf(const QString& text)
{
    const QString digits = text.trimmed();
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(digits, &end);
    // Parsing stops at the first character that fits no version, so "1.2b" leaves a rest and is
    // refused. Normalizing drops trailing zeros; without it 1.2 would count as older than 1.2.0.
    return !version.isNull() && end == digits.size() ? std::optional(version.normalized()) : std::nullopt;
}

} // namespace

void VersionCheckManager::init()
{
    _request = _device.http.get(Config::VERSION_CHECK_URL, [this](const HttpReply& reply) {
        const QJsonValue info = reply.json().value_or(QJsonValue());
        if (!info.isObject())
            qInfo("No app info from the site: %s", reply.ok ? "unreadable reply" : qPrintable(reply.error));
        else if (applySettings(info) && applyVersion(info) && applyNotification(info["notification"]))
            dispatch(ApplicationEvent::ON_JSON_INFO_LOADED);
    });
}

bool VersionCheckManager::applySettings(const QJsonValue& info)
{
    if (const QJsonValue devices = info["unsupported_devices"]; devices.isString())
        _appVO.unsupported_devices = devices.toString().toLower().split(',');
    // The two heap sizes serve here just as a test of completeness. The device list above is
    // applied even when they are missing.
    if (!info["minimum_heapsize"].isString() || !info["maximum_heapsize"].isString())
        return false;

    // An interval of 60 in the document becomes 60000 in the model.
    _appVO.newsfeedUpdateInterval = json::number(info["newsfeed_update_interval"]) * 1000;
    // A part that is missing or no text falls back to its default, which gives "$ (incl.
    // shipping)" when both do.
    _appVO.shopPriceAddon =
        info["shop_currency"].toString(Config::SHOP_CURRENCY) + info["shop_shipment"].toString(Config::SHOP_SHIPMENT);
    return true;
}

bool VersionCheckManager::applyVersion(const QJsonValue& info)
{
    const QString platform = _appVO.system == SystemKind::Android ? "android" : "ios";
    const QJsonValue version = info["version_" + platform];
    if (version.isUndefined() || version.isNull())
        return false;

    _appVO.newest_version = json::text(version);
    _appVO.appinfo = json::text(info["info_" + platform]);
    if (isNewerVersion(_appVO.newest_version, _appVO.version))
        offerUpdate();
    return true;
}

bool VersionCheckManager::applyNotification(const QJsonValue& notification)
{
    if (notification.isUndefined() || notification.isNull())
        return false;
    // The switch must be the text "true"; a JSON boolean gives an empty text here. A notification
    // switched off still counts as a complete document.
    if (notification["display"].toString() != "true")
        return true;
    const QJsonValue page = notification["0"];
    if (!page.isObject())
        return false;

    const QString date = json::text(page["date"]);
    // Dates are compared as numbers. Storing the new one keeps the same notification from being
    // announced again at the next check.
    if (toNumber(_appVO.notificationDate()) < toNumber(date)) {
        _appVO.setNotificationDate(date);
        _appVO.notificationURL = page["url"].toString();
        _appVO.notificationAvailable = true;
    }
    return true;
}

void VersionCheckManager::offerUpdate()
{
    _dialog = _device.dialogs.ask(Config::ND_VERSION_TITLE, Config::ND_VERSION_MESSAGE, Config::ND_VERSION_YES,
                                  Config::ND_VERSION_NO, [this](bool yes) {
                                      if (yes)
                                          openStorePage(_appVO, _device.links);
                                  });
}

bool isNewerVersion(const QString& newest, const QString& installed)
{
    const auto offered = versionOf(newest);
    const auto own = versionOf(installed);
    // Compared by number and not as text, so 1.10 is newer than 1.9.
    return offered && own && *own < *offered;
}

void openStorePage(const ApplicationVO& appVO, Links& links)
{
    links.open(appVO.system == SystemKind::Android ? Config::APP_STORE_ANDROID : Config::APP_STORE_IOS);
}

} // namespace zepta
