/*
 * Loads the products and their pictures, builds a card for each product that fits the user's
 * picture, and lets the user page through them. A visit goes from layout to displayExtraContent,
 * which loads what is lacking behind the progress bar or builds at once; when the bar has hidden
 * itself, buildShop makes the cards and slideIn brings them on. _waiting marks that the user is
 * watching the bar, so loads that run outside a visit stay silent. The product list and
 * _currentIndex outlast a visit, while the cards and other nodes do not.
 */
#include "shop/ShopContent.h"

#include "display/Box.h"
#include "display/DotComponent.h"
#include "display/MainMenue.h"
#include "display/Paging.h"
#include "display/QZText.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Device.h"
#include "platform/scene/Centring.h"
#include "services/ProductFitting.h"
#include "services/ShopProductsManager.h"
#include "shop/ShopProduct.h"
#include "shop/ShrinkToWidth.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

/// The position of "shop" in the menu bar.
constexpr int flipButton = 2;

constexpr Seconds slideInDelay = 0.1s;
constexpr Seconds slideStagger = 0.15s;

} // namespace

// The loader lives as long as this object, so these listeners are set once and not per visit. They
// may fire when there is no progress bar, which is why they ask _waiting before they touch it.
ShopContent::ShopContent(Commander& pCommander, Navigation& pController)
    : AbstractContent(pCommander, pController),
      _assetloader(commander.device().http, commander.device().decoder, scheduler, appVO.pictureCache)
{
    _assetloader.on(ApplicationEvent::ON_ASSETLOADER_PROGRESS, [this](double share) {
        if (_waiting)
            _progress->update(share);
    });
    _assetloader.on(ApplicationEvent::ON_ASSETLOADER_ERROR, [this] { onProductsLoadError(); });
    _assetloader.on(ApplicationEvent::ON_ASSETLOADER_COMPLETE, [this] {
        // In a debug build the flag stays false, so each visit loads the pictures again.
        _assetsLoaded = !Config::DEBUG;
        // hide leads on to buildShop by way of PROGRESS_BAR_HIDDEN; a load that nobody waits for
        // builds nothing.
        if (std::exchange(_waiting, false))
            _progress->hide();
    });
}

void ShopContent::layout()
{
    _shopContainer = add<Container>();
    // Kept hidden until slideIn, so that cards which are still being built and placed are not
    // seen.
    _shopContainer->setVisible(false);
    _headline = _shopContainer->add<QZText>(Config::SHOP_HEADLINE, appVO.fontSizeBigBriko, Config::APP_COLOR_BLUE,
                                            TextAlign::center, TextStyle::briko);
    _productsContainer = _shopContainer->add<Container>();
    _shopContainer->add<Box>(Config::APP_COLOR_GREY_DARK, appVO.stageWidth, 1)->setY(sectionHeight());

    _progress = add<ProgressBar>(appVO, scheduler, sectionHeight());
    _progress->on(ApplicationEvent::PROGRESS_BAR_HIDDEN, [this] { buildShop(); });
    controller.onSectionLayout();
}

void ShopContent::displayExtraContent()
{
    // With no list yet, the pictures cannot be chosen; onProductsLoaded goes on to them once the
    // list is there.
    if (!_productsLoaded) {
        startWaiting(ProgressType::load_shop_init);
        commander.shopManager().get();
    } else if (!_assetsLoaded || !_assetloader.hasShopItems(shownProducts())) {
        // The cache may have let some go for newer pictures.
        startWaiting(ProgressType::load_shop);
        loadPictures();
    } else {
        buildShop();
    }
}

void ShopContent::removeContent()
{
    // Cleared first, so that a load which ends during the way out neither touches the bar nor
    // opens the error section.
    _waiting = false;
    // Without cards nothing has been built that could slide out.
    if (_shopProductArray.empty()) {
        remove();
        return;
    }
    // The back key passes the input lock, and a swipe or turn that ran to its end would lift the lock of the change.
    for (const auto& card : _shopProductArray) {
        card->stopTweens();
        card->stopTurning();
    }
    // The parts leave in the reverse of the order in which they came, the dots first.
    slide({_dotIndexComponent.get(), _productsContainer.get(), _headline.get()}, Ease::sineIn, [this] { onRemove(); });
}

void ShopContent::destroy()
{
    AbstractContent::destroy();
    _shopProductArray.clear();
    _dotIndexComponent.reset();
    _productsContainer.reset();
    _headline.reset();
    _shopContainer.reset();
    _progress.reset();
}

void ShopContent::onProductsLoaded(const ShopProducts& products)
{
    _productInfoArray = products;
    _productsLoaded = !Config::DEBUG;
    if (!_assetsLoaded)
        loadPictures();
}

// Cuts the list to as many products as the dots have room for: with a capacity of 12, a list of 20
// keeps its first 12 and one of 5 stays whole.
ShopProducts ShopContent::firstOf(ShopProducts products) const
{
    // A card and its photos for each would only take memory.
    const auto most = static_cast<qsizetype>(DotComponent::capacity(appVO));
    if (std::ssize(products) > most)
        products.resize(most);
    return products;
}

// Uses the same choice and the same limit as buildShop, so the pictures loaded are those of the
// cards that will be made.
ShopProducts ShopContent::shownProducts() const
{
    return firstOf(getFittingProducts(appVO.shopImageWidth, appVO.shopImageHeight));
}

void ShopContent::loadPictures()
{
    // Before the first visit there is no picture to fit, and the first products of the list are the likeliest.
    const ShopProducts products = appVO.shopImage ? shownProducts() : firstOf(_productInfoArray);
    // Rounded up, so that a photo is not asked for narrower than it will be shown.
    _assetloader.loadShopItems(products, static_cast<int>(std::ceil(ShopProduct::photoWidth(appVO))));
}

void ShopContent::onProductsLoadError()
{
    // A failure in the background is passed over; displayExtraContent tries again on the next
    // visit.
    if (_waiting)
        fail();
}

void ShopContent::onShopMenueButtonClick()
{
    // Before the cards are built there is no current item, and the click does nothing.
    if (ShopProduct* card = currentItem())
        card->flipIn();
}

ShopProducts ShopContent::getFittingProducts(double width, double height) const
{
    // The qualified name is needed, since the member of the same name would otherwise hide the
    // free function.
    return zepta::getFittingProducts(_productInfoArray, width, height);
}

ShopProduct* ShopContent::currentItem() const
{
    return _shopProductArray.empty() ? nullptr : _shopProductArray[_currentIndex].get();
}

void ShopContent::startWaiting(ProgressType type)
{
    _waiting = true;
    _progress->setType(type);
    _progress->display();
}

void ShopContent::fail()
{
    _waiting = false;
    commander.showError(ErrorCode::shop_error);
}

void ShopContent::buildShop()
{
    const ShopProducts fitting = getFittingProducts(appVO.shopImageWidth, appVO.shopImageHeight);
    const ShopProducts filteredProducts = firstOf(fitting);
    if (filteredProducts.size() < fitting.size())
        qInfo("The shop shows the first %lld of the %lld products that fit",
              static_cast<long long>(filteredProducts.size()), static_cast<long long>(fitting.size()));
    const auto count = static_cast<int>(filteredProducts.size());
    // Nothing fits the picture, so the error section is shown; the code below needs at least one
    // card.
    if (count == 0) {
        fail();
        return;
    }
    // The index is left from the last visit, and another picture may fit fewer products: index 5
    // with 3 cards goes back to 0.
    if (_currentIndex >= count)
        _currentIndex = 0;

    for (const auto& product : filteredProducts)
        addCard(product);
    // addCard leaves each card hidden; only the current one is shown.
    currentItem()->setVisible(true);

    _dotIndexComponent = _shopContainer->add<DotComponent>(appVO, scheduler, count);
    _dotIndexComponent->select(_currentIndex);
    // A single dot is hidden but still made, because arrange measures from it.
    _dotIndexComponent->setVisible(count > 1);

    arrange();
    visit += scheduler.after(slideInDelay, [this] { slideIn(); });
}

void ShopContent::addCard(const std::shared_ptr<ShopProductVO>& product)
{
    const auto card = _productsContainer->add<ShopProduct>(appVO, scheduler, commander, product);
    // The place where the card stands centred. Swipes move the card away from it and use it to
    // find the way back.
    card->nativeX = half(appVO.stageWidth - card->getWidth());
    card->setX(card->nativeX);
    card->setVisible(false);
    card->relay(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT, *this);
    card->on(ApplicationEvent::SWIPE_PRODUCT, [this](SwipeDirection direction) { swipe(direction); });
    card->on(ApplicationEvent::ON_SHOP_PRODUCT_BUY, [this](const auto& bought) { buy(bought); });
    // The event names the face being left, so leaving the front means that the back comes up and
    // the button is marked.
    card->on(ApplicationEvent::ON_SHOP_PRODUCT_FLIP, [this](CardFace leaving) {
        if (leaving == CardFace::front)
            commander.mainMenue().selectByIndex({flipButton});
        else
            commander.mainMenue().deselectByIndex({flipButton});
    });
    _shopProductArray.push_back(card);
}

/// From the bar upwards, and one stage width to the right, from where everything slides in.
void ShopContent::arrange()
{
    const double width = appVO.stageWidth;
    const double gap = appVO.stageHeight / 24;
    _dotIndexComponent->setPosition(width + half(width - _dotIndexComponent->width()), sectionHeight() - gap);

    // All cards share the container's top, so the tallest decides how high it must lie to stay a
    // gap clear of the dots.
    const double tallest = std::ranges::max(_shopProductArray, {}, &ShopProduct::getHeight)->getHeight();
    _productsContainer->setPosition(width, std::floor(_dotIndexComponent->bounds().top() - gap - tallest));

    // The headline is shrunk before it is centred, as both its width and its height go into its
    // place.
    shrinkToWidth(*_headline, currentItem()->getWidth());
    _headline->setPosition(width + half(width - _headline->width()),
                           half(_productsContainer->y() - _headline->height()));
}

void ShopContent::slideIn()
{
    _shopContainer->setVisible(true);
    commander.lock();
    // The flip button and the input come back only when the last part has arrived.
    slide({_headline.get(), _productsContainer.get(), _dotIndexComponent.get()}, Ease::sineOut, [this] {
        commander.mainMenue().enableByIndex({flipButton});
        commander.unlock();
    });
}

/// Moves the parts one stage width to the left, one after another.
void ShopContent::slide(const std::array<Node*, 3>& parts, Ease ease, Scheduler::Action onComplete)
{
    Timing timing{.duration = Config::DEFAULT_TWEEN_DURATION, .ease = ease};
    for (Node* part : parts) {
        // All parts take equally long and the last starts latest, so it alone carries onComplete.
        // With a stagger of 0.15 s the three start at 0, 0.15 and 0.3 s.
        if (part == parts.back())
            timing.onComplete = std::exchange(onComplete, {});
        part->tweenTo(scheduler, {.x = part->x() - appVO.stageWidth}, timing);
        timing.delay += slideStagger;
    }
}

void ShopContent::swipe(SwipeDirection direction)
{
    // A lone card would be both the leaving and the coming one.
    if (_shopProductArray.size() < 2)
        return;

    const bool forward = pageStep(direction) > 0;
    // Taken before the index moves on, since currentItem follows _currentIndex.
    ShopProduct& leaving = *currentItem();
    // The ends are joined: of 4 cards, a step forward from 3 leads to 0 and a step back from 0
    // leads to 3.
    _currentIndex = wrapped(_currentIndex + pageStep(direction), std::ssize(_shopProductArray));
    ShopProduct& coming = *currentItem();

    _dotIndexComponent->select(_currentIndex);
    commander.mainMenue().deselectByIndex({flipButton});
    commander.lock();

    // On a stage of 600, a card 400 wide has nativeX 100, so it waits at 700 on the right or at
    // -500 on the left, both out of sight.
    const double offRight = appVO.stageWidth + coming.nativeX;
    const double offLeft = -(coming.getWidth() + coming.nativeX);
    coming.setX(forward ? offRight : offLeft);
    coming.setVisible(true);
    coming.tweenTo(scheduler, {.x = coming.nativeX}, {.duration = Config::DEFAULT_TWEEN_DURATION});
    // Runs when the old card is off the stage, so its return to nativeX and its reset are not
    // seen. The lock holds until then, to keep a second swipe from starting halfway.
    const auto putAway = [this, &leaving] {
        leaving.setVisible(false);
        leaving.setX(leaving.nativeX);
        leaving.reset();
        commander.unlock();
    };
    leaving.tweenTo(scheduler, {.x = forward ? offLeft : offRight},
                    {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = putAway});
}

void ShopContent::buy(const std::shared_ptr<ShopProductVO>& product)
{
    // CheckoutContent reads the order from this product, and SharePurchaseContent shows the
    // snapshot stored below. Both are set before the Commander takes over.
    appVO.selectedShopProductVO = product;
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("shop_buy_product", product->title));
    appVO.currentProductBitmapData = currentItem()->getSnapshotBmd();
    commander.checkImageUploadedStatus(true);
}

} // namespace zepta
