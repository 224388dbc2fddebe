/*
 * Runs the payment in a web page and follows it by the addresses that the page goes to. layout
 * builds the page, listens to it and opens an address that carries the order; onLocationChange
 * spots the two end pages and swaps the menu bar. _ended joins the handlers: it is cleared in
 * layout, set at an end page, and decides whether a failed load still leads to the error section.
 */
#include "shop/CheckoutContent.h"

#include "display/Box.h"
#include "display/MainMenue.h"
#include "display/QZText.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/data/Form.h"
#include "platform/device/Device.h"
#include "platform/scene/Centring.h"
#include "share/WebPage.h"
#include "shop/PayPalAsset.h"
#include "vo/ApplicationVO.h"
#include "vo/ShopProductVO.h"

#include <QUrl>

namespace zepta {

namespace {

/// The position of "share" in the bar of a finished checkout.
constexpr int shareButton = 2;

/// The last part of the address's path; empty for an address that is not on the product site.
QString sitePageOf(const QString& address)
{
    // Scheme, host and port decide whether an address belongs to the site, and either of the two
    // site addresses will do. A path such as /shop/APIError.php?code=5 gives APIError.php, as the
    // query is not part of the file name.
    const QUrl url(address);
    const auto isOn = [&url](const QUrl& site) {
        return url.scheme() == site.scheme() && url.host() == site.host() && url.port() == site.port();
    };
    return isOn(Config::SITE_URL) || isOn(Config::SITE_URL_HTTP) ? url.fileName() : QString();
}

// An empty value is sent as the word null, not as an empty field.
QString orNull(const QString& value)
{
    return value.isEmpty() ? "null" : value;
}

} // namespace

void CheckoutContent::layout()
{
    _ended = false;
    _page = add<WebPage>(commander.device().webViews, scheduler, QSizeF(appVO.stageWidth, sectionHeight()).toSize());
    visit += _page->listen(WebView::LOCATION_CHANGE, [this](const QString& address) { onLocationChange(address); });
    visit += _page->listen(WebView::FAILED, [this] { onLoadFailed(); });
    // The listeners and the waiting view are in place before open, so that nothing the load
    // reports is missed.
    _page->showWhenLoaded(makeWaitingView());
    _page->open(startAddress());
    controller.onSectionLayout();
}

void CheckoutContent::removeContent()
{
    // A live page fades first, and onRemove follows at the end of the fade. Otherwise the page is
    // closed and the content removed at once.
    if (_page->isLive()) {
        _page->fadeOut([this] { onRemove(); });
    } else {
        _page->close();
        remove();
    }
}

void CheckoutContent::destroy()
{
    _page->close();
    AbstractContent::destroy();
    _page.reset();
}

Ref<Node> CheckoutContent::makeWaitingView() const
{
    const double width = appVO.stageWidth;
    auto view = make<Container>();
    view->add<Box>(Config::APP_COLOR_GREY, width, sectionHeight());

    const auto group = view->add<Container>();
    const auto animation = group->add<PayPalAsset>(appVO, scheduler);
    animation->fitWidth(width / 2);
    animation->setX(half(width - animation->width()));
    const auto text = group->add<QZText>(Config::TEXT_PAYPAL_WAIT, appVO.fontSizeMiddle, Config::QZ_BLUE,
                                         TextAlign::center, TextStyle::light);
    text->setPosition(half(width - text->width()), animation->height() + appVO.yGap);
    // The group's height takes in both the animation and the text, so it can be centred only after
    // they are placed.
    group->setY(half(sectionHeight() - group->height()));
    return view;
}

QString CheckoutContent::startAddress() const
{
    // With no product chosen, the order is filled from an empty one.
    const ShopProductVO product = appVO.selectedShopProductVO ? *appVO.selectedShopProductVO : ShopProductVO();
    Form order{
        {"title", product.title},
        {"price", product.price},
        {"desc", product.description},
        {"nid", product.nid},
        {"category", product.category},
        {"email", orNull(appVO.getUsername())},
        {"field_order_image", orNull(appVO.currentProductFileID)},
        {"file_nid", orNull(appVO.drupalFileNID)},
    };
    // The field is left out altogether when no size was picked, as for a product without sizes.
    if (!product.selectedSize.isEmpty())
        order.emplace_back("size", product.selectedSize);
    return Config::ZEPTA_PAYPAL_CHECKOUT_PATH + formEncoded(order);
}

void CheckoutContent::onLocationChange(const QString& address)
{
    const QString page = sitePageOf(address);
    const bool paid = page == "DoExpressCheckoutPayment.php";
    if (!paid && page != "APIError.php")
        return;

    _ended = true;
    commander.mainMenue().create(BarType::checkout_done);
    // Sharing stays on offer only after the page that counts as paid. The button is disabled after
    // create, because it belongs to the bar just made.
    if (!paid)
        commander.mainMenue().disableByIndex({shareButton});
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("checkout_done"));
}

/// Without the site the payment can go no further, and the waiting view would wait for ever. Once the payment has
/// ended, its page may stay as it is: the bar offers the ways on.
void CheckoutContent::onLoadFailed()
{
    if (!_ended)
        commander.showError(ErrorCode::shop_error);
}

} // namespace zepta
