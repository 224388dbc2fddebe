/*
 * Builds the back of a card from the bottom up: the button first, the sizes above it, and the
 * description in the room that is left. The order matters, since each part is placed or sized by
 * the one below it. A tap on the button goes through buy, which lets the order out only with a
 * size where the product has sizes, and writes that size into the shared product.
 */
#include "shop/ProductBack.h"

#include "display/QZTextMultiline.h"
#include "events/ApplicationEvent.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Centring.h"
#include "shop/ShopButton.h"
#include "shop/ShopSizes.h"
#include "vo/ApplicationVO.h"
#include "vo/ShopProductVO.h"

namespace zepta {

namespace {

/// The share of the card's width and height that the face takes.
constexpr double faceShare = 0.75;

/// More than any card can show; it bounds the work on a runaway text.
constexpr qsizetype longestDescription = 1000;

} // namespace

ProductBack::ProductBack(const ApplicationVO& appVO, Scheduler& scheduler, std::shared_ptr<ShopProductVO> product,
                         QSizeF card)
    : _product(std::move(product))
{
    const QSizeF face = card * faceShare;
    const double buttonHeight = appVO.stageHeight / 12;
    const auto button = add<ShopButton>(Config::TEXT_SHOP_NOW_BUTTON, "buy", buttonHeight, appVO, card.width() / 3);
    button->setPosition(half(-button->barWidth()), face.height() - buttonHeight);
    wireButton(*button, [this] { buy(); });

    if (!_product->sizes.isEmpty()) {
        _sizes = add<ShopSizes>(appVO, scheduler, _product->sizes);
        _sizes->setY(button->y() - 2 * appVO.yGap - _sizes->height());
    }
    addDescription(appVO, {face.width(), (_sizes ? _sizes->y() : button->y()) - appVO.yGap});
}

void ProductBack::addDescription(const ApplicationVO& appVO, QSizeF room)
{
    // The text is cut before it is set, so the loop below never lays out more than the limit.
    const auto setAt = [&, text = _product->description.left(longestDescription).toUpper()](double size) {
        return make<QZTextMultiline>(text, size, Config::APP_COLOR_WHITE, room.width(), TextAlign::center,
                                     TextStyle::book);
    };
    // A long text is set smaller, so that it stays clear of what is below it.
    double size = appVO.fontSizeMiddle;
    auto description = setAt(size);
    // Each round takes off a tenth until the text fits or the size is no longer above a third.
    // From 30 that is 27, 24.3 and so on; the eleventh round gives about 9.4 and is the last, even
    // if the text is still too tall.
    while (description->height() > room.height() && size > appVO.fontSizeMiddle / 3) {
        size *= 0.9;
        description = setAt(size);
    }
    description->setX(half(-room.width()));
    description->on(TouchEvent::TAP, [this] { dispatch(DESCRIPTION_TAPPED); });
    // As the first child the text lies under the sizes and the button, should it still run into
    // them.
    addChildAt(description, 0);
}

Ref<Bitmap> ProductBack::mirrorCopy() const
{
    // The area starts left of x 0, so the picture is drawn shifted by its top left corner; without
    // that its left half would be cut off.
    const QRectF area = localBounds();
    auto copy = make<Bitmap>(
        rasterize(*this, area.size().toSize(), {.transform = QTransform::fromTranslate(-area.x(), -area.y())}));
    copy->setScaleX(-1);
    // The negative scale makes the bitmap reach to the left of its x. With an area from -100 to
    // 100 it is put at 100 and covers 100 down to -100.
    copy->setPosition(-area.x(), -area.height() / 2);
    return copy;
}

void ProductBack::unwarn()
{
    if (_sizes)
        _sizes->unwarn();
}

void ProductBack::buy()
{
    if (_sizes) {
        if (!_sizes->selectedSize()) {
            _sizes->warn();
            return;
        }
        _sizes->unwarn();
        // The listeners get this same object, so the size travels with the product.
        _product->selectedSize = *_sizes->selectedSize();
    }
    dispatch(ApplicationEvent::ON_SHOP_PRODUCT_BUY, _product);
}

} // namespace zepta
