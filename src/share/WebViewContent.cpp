/*
 * Lays a web page over the grey ground at the section's size, hands it a playing loader for the
 * wait, and opens the notification address.
 */
#include "share/WebViewContent.h"

#include "display/Artwork.h"
#include "platform/device/Device.h"
#include "share/WebPage.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void WebViewContent::layout()
{
    const auto loader = loaderArtwork(appVO);
    loader->setPosition(appVO.stageWidth / 2, sectionHeight() / 2);
    loader->play(scheduler);

    addBackground();
    _page = add<WebPage>(commander.device().webViews, scheduler, QSizeF(appVO.stageWidth, sectionHeight()).toSize());
    _page->showWhenLoaded(loader);
    _page->open(appVO.notificationURL);
    controller.onSectionLayout();
}

void WebViewContent::destroy()
{
    // The object outlives the visit, so its hold on the page has to be dropped here.
    _page.reset();
    AbstractContent::destroy();
}

void WebViewContent::hideWebView()
{
    _page->cover();
}

} // namespace zepta
