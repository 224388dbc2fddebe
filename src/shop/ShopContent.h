#pragma once

#include "display/ProgressBar.h"
#include "platform/scene/TouchEvent.h"
#include "services/AssetLoaderManager.h"
#include "shell/AbstractContent.h"

namespace zepta {

class DotComponent;
class ShopProduct;

/// The print shop: a carousel of cards, one for each product that can carry the shop's picture.
class ShopContent : public AbstractContent {
public:
    ShopContent(Commander& pCommander, Navigation& pController);

    void layout() override;
    void displayExtraContent() override;
    void removeContent() override;
    void destroy() override;

    /// For every list that arrives, in any section, so the product photos usually load long before the first visit.
    void onProductsLoaded(const ShopProducts& products);
    void onProductsLoadError();
    /// Turns over the card on show.
    void onShopMenueButtonClick();

    ShopProducts getFittingProducts(double width, double height) const;
    /// Null until the shop is built.
    ShopProduct* currentItem() const;

private:
    /// As many as the page dots can count.
    ShopProducts firstOf(ShopProducts products) const;
    /// The products that fit the shop's picture, chosen from the whole list before it is cut to what the shop shows.
    ShopProducts shownProducts() const;
    void loadPictures();
    void startWaiting(ProgressType type);
    void fail();

    void buildShop();
    void addCard(const std::shared_ptr<ShopProductVO>& product);
    void arrange();
    void slideIn();
    void slide(const std::array<Node*, 3>& parts, Ease ease, Scheduler::Action onComplete);
    void swipe(SwipeDirection direction);
    void buy(const std::shared_ptr<ShopProductVO>& product);

    // These last for the run. A debug build never sets the flags, and so loads everything on each visit.
    AssetLoaderManager _assetloader;
    ShopProducts _productInfoArray;
    bool _productsLoaded = false;
    bool _assetsLoaded = false;
    int _currentIndex = 0;

    // These last for a visit.
    bool _waiting = false; ///< for the list or its pictures
    Ref<ProgressBar> _progress;
    Ref<Container> _shopContainer;
    Ref<Node> _headline;
    Ref<Container> _productsContainer;
    Ref<DotComponent> _dotIndexComponent;
    std::vector<Ref<ShopProduct>> _shopProductArray;
};

} // namespace zepta
