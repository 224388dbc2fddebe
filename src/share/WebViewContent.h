/// The section that shows the site's notification page.
#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

class WebPage;

class WebViewContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void destroy() override;

    /// Puts a still picture in place of the page, so that it fades out with the section.
    void hideWebView();

private:
    Ref<WebPage> _page;
};

} // namespace zepta
