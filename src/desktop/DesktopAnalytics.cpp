/*
 * Turns a tracked view, event, exception or social action into form fields and passes them to one
 * shared post. That drops the hit while the collector or the property id is empty, and otherwise
 * puts the common fields in front and sends the form without acting on the reply.
 */
#include "desktop/DesktopAnalytics.h"

namespace zepta {

DesktopAnalytics::DesktopAnalytics(Http& http, QString collectorUrl, QString clientId)
    : _collectorUrl(std::move(collectorUrl)), _clientId(std::move(clientId)), _requests(http)
{
}

void DesktopAnalytics::trackView(const QString& screen)
{
    post("screenview", {{"cd", screen}});
}

void DesktopAnalytics::trackEvent(const QString& category, const QString& action, const QString& label)
{
    post("event", {{"ec", category}, {"ea", action}, {"el", label}});
}

void DesktopAnalytics::trackException(const QString& description, bool fatal)
{
    post("exception", {{"exd", description}, {"exf", fatal ? "1" : "0"}});
}

void DesktopAnalytics::trackSocial(const QString& network, const QString& action, const QString& target)
{
    post("social", {{"sn", network}, {"sa", action}, {"st", target}});
}

void DesktopAnalytics::post(const QString& type, const Form& details)
{
    // A dry run leaves the property id empty, as does a start that has not come yet, so such hits
    // end here.
    if (!isSupported() || _propertyId.isEmpty())
        return;
    Form hit{{"v", "1"}, {"tid", _propertyId}, {"cid", _clientId}, {"an", "ZEPTA"}, {"t", type}};
    hit.insert(hit.end(), details.begin(), details.end());
    _requests.post(_collectorUrl, formEncoded(hit).toLatin1(), [](const HttpReply&) {});
}

} // namespace zepta
