/// Asks the site how many submissions its gallery holds.
#pragma once

#include "platform/device/HttpRequests.h"
#include "platform/scene/EventSource.h"

namespace zepta {

class Random;

class UserGalleryCountManager : public EventSource {
public:
    UserGalleryCountManager(Http& http, Random& random) : _random(random), _requests(http) {}

    /// Starts one request, which ends in ON_JSON_GALLERY_COUNT_LOADED or in silence.
    void check();

private:
    Random& _random;
    HttpRequests _requests;
};

/// The address of the count, with a random query that gets it past caches.
QString galleryCountUrl(Random& random);

/// The count in a reply from that address; none when the request failed or the reply holds no whole number from 0 to
/// LARGEST_COUNT.
std::optional<QString> galleryCountOf(const HttpReply& reply);

} // namespace zepta
