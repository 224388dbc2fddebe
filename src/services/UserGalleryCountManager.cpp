/*
 * Fetches the gallery's count and passes it on as text. Building the address and reading the reply
 * are free functions, usable without the manager.
 */
#include "services/UserGalleryCountManager.h"

#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

namespace zepta {

void UserGalleryCountManager::check()
{
    _requests.get(galleryCountUrl(_random), [this](const HttpReply& reply) {
        if (const auto count = galleryCountOf(reply))
            dispatch(ApplicationEvent::ON_JSON_GALLERY_COUNT_LOADED, *count);
    });
}

QString galleryCountUrl(Random& random)
{
    constexpr int DIFFERENT_QUERIES = 1000;
    return Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT + "?_=" + QString::number(random.below(DIFFERENT_QUERIES));
}

std::optional<QString> galleryCountOf(const HttpReply& reply)
{
    const QJsonValue rows = reply.json().value_or(QJsonValue());
    // The reply is a list of rows, and the count stands in the first.
    const QString count = json::text(rows[0]["count"]).trimmed();
    const double number = toNumber(count);
    // Written anew from the checked number rather than passed on as received.
    return !count.isEmpty() && isCount(number) ? std::optional(numberText(number)) : std::nullopt;
}

} // namespace zepta
