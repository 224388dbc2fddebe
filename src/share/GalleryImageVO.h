/// One submission, as the online gallery lists it.
#pragma once

#include "platform/data/Json.h"

namespace zepta {

struct GalleryImageVO {
    static GalleryImageVO ofRow(const QJsonValue& row)
    {
        return {.post_url = json::text(row["url"]),
                .imageUrlFull = json::text(row["image-url-full"]),
                .imageUrlMid = json::text(row["image-url-mid"]),
                .imageUrlSmall = json::text(row["image-url-small"]),
                .filter = json::text(row["filter"]),
                .country = json::text(row["country"]),
                .city = json::text(row["city"]),
                .created = json::text(row["created"]),
                .nid = json::text(row["nid"])};
    }

    QString post_url; ///< The submission's page.
    QString imageUrlFull;
    QString imageUrlMid; ///< The picture that its slide shows.
    QString imageUrlSmall;
    QString filter;
    QString country;
    QString city;
    QString created;
    QString nid; ///< Names the submission in an order.
};

} // namespace zepta
