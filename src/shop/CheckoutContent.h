#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

class WebPage;

/// Shows the site's payment pages for the chosen product, and offers the way on once they have ended.
class CheckoutContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void removeContent() override;
    void destroy() override;

private:
    Ref<Node> makeWaitingView() const;
    QString startAddress() const;
    void onLocationChange(const QString& address);
    void onLoadFailed();

    Ref<WebPage> _page;
    bool _ended = false; ///< an end page of the payment was reached in this visit
};

} // namespace zepta
