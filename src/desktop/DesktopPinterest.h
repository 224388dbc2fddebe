/// Pins through Pinterest's web page, which needs no client id.
#pragma once

#include "platform/device/Http.h"
#include "platform/device/Links.h"
#include "platform/device/Pinterest.h"

namespace zepta {

// Builds the address of Pinterest's pin page from the picture, its source and the description, and
// has Links open it. createPin() returns true when the picture has a web address and the page
// could be opened; whether the user then pins stays unknown.
class DesktopPinterest : public Pinterest {
public:
    explicit DesktopPinterest(Links& links) : _links(links) {}

    void init(const QString& /*clientId*/) override {}
    bool canPin() const override { return true; }

    bool createPin(const QString& imageUrl, const QString& sourceUrl, const QString& description) override
    {
        const Form pin{{"url", sourceUrl}, {"media", imageUrl}, {"description", description.trimmed()}};
        return isWebAddress(imageUrl) &&
               _links.open("https://www.pinterest.com/pin/create/button/?" + formEncoded(pin));
    }

private:
    Links& _links;
};

} // namespace zepta
