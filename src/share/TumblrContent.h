/// The section of the product's Tumblr blog. It prepares the request for the blog's photo posts, and shows nothing.
#pragma once

#include "settings/Config.h"
#include "shell/AbstractContent.h"

namespace zepta {

class TumblrContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override
    {
        _requestUrl = QString("%1/v2/blog/%2/posts/photo?limit=%3&api_key=%4&callback=?")
                          .arg(Config::TUMBLR_API_URL, Config::TUMBLR_HOST,
                               QString::number(Config::GALLERY_DRUPAL_LOAD_GAP), Config::TUMBLR_API_KEY);
        controller.onSectionLayout();
    }

    /// Empty before the first visit.
    const QString& requestUrl() const { return _requestUrl; }

private:
    QString _requestUrl;
};

} // namespace zepta
