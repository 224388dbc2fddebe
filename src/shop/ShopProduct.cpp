/*
 * Shows a product on a card with two faces in one container that turns about the middle of the
 * photo. A tap calls flipIn, which locks input and tweens the first quarter; onHalfTurn swaps the
 * faces while the card stands edge-on, and onTurned ends the second quarter and unlocks. The live
 * back lies outside the turning container, so it is visible only at rest, and a mirrored copy
 * inside the container turns in its place.
 */
#include "shop/ShopProduct.h"

#include "display/Box.h"
#include "display/InputLock.h"
#include "display/Paging.h"
#include "display/QZText.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/scene/Centring.h"
#include "shop/ProductBack.h"
#include "shop/ProductFront.h"
#include "shop/ShrinkToWidth.h"
#include "vo/ApplicationVO.h"
#include "vo/ShopProductVO.h"

namespace zepta {

namespace {

constexpr double widthShare = 0.9;
constexpr double fieldOfView = 10;
constexpr double depthAtHalfTurn = 750;

} // namespace

double ShopProduct::photoWidth(const ApplicationVO& appVO)
{
    return widthShare * appVO.stageWidth;
}

ShopProduct::ShopProduct(const ApplicationVO& appVO, Scheduler& scheduler, InputLock& input,
                         const std::shared_ptr<ShopProductVO>& product)
    : _scheduler(scheduler), _input(input), _title(product->title), _flipContainer(add<Container>()),
      _imageContainer(make<ProductFront>(appVO, *product, photoWidth(appVO)))
{
    // For now the size of the photo alone, which the box and the back are built to; addTitle makes
    // it taller, so it has to run after them.
    _size = _imageContainer->shownSize();
    const QPointF centre = QRectF({}, _size).center();
    setPerspectiveProjection(appVO.stageWidth);
    _flipContainer->setPosition(centre.x(), centre.y());

    _blueBox = make<Box>(Config::APP_COLOR_BLUE, _size.width(), _size.height());
    for (const Ref<Node>& side : {_blueBox, Ref<Node>(_imageContainer)}) {
        // Shifted by half the size, so that the container's origin, about which it turns, falls on
        // the middle of each side.
        side->setPosition(-centre.x(), -centre.y());
        side->on(TouchEvent::TAP, [this] { flipIn(); });
        _flipContainer->addChild(side);
    }

    _descContainer = add<ProductBack>(appVO, scheduler, product, _size);
    _descContainer->setPosition(centre.x(), half(_size.height() - _descContainer->height()));
    _descContainer->setVisible(false);
    _descContainer->on(ProductBack::DESCRIPTION_TAPPED, [this] { flipIn(); });
    _descContainer->relay(ApplicationEvent::ON_SHOP_PRODUCT_BUY, *this);
    _descCopy = _descContainer->mirrorCopy();
    _descCopy->setVisible(false);
    _flipContainer->addChild(_descCopy);

    addTitle(appVO, *product);
    on(TouchEvent::SWIPE, [this](const TouchEvent& swipe) {
        // A direction that pages nowhere is dropped.
        if (pageStep(swipe.direction) != 0)
            dispatch(ApplicationEvent::SWIPE_PRODUCT, swipe.direction);
    });
}

/// Seen from the middle of the photo's left edge.
void ShopProduct::setPerspectiveProjection(double stageWidth)
{
    const QPointF centre(0, _imageContainer->shownSize().height() / 2);
    setPerspective(Perspective::fromFieldOfView(fieldOfView, stageWidth, centre));
}

void ShopProduct::addTitle(const ApplicationVO& appVO, const ShopProductVO& product)
{
    const auto title =
        add<QZText>(product.title + "    " + product.price + appVO.shopPriceAddon, appVO.fontSizeMiddleBriko,
                    Config::APP_COLOR_BLUE, TextAlign::center, TextStyle::briko);
    const double top = _size.height() + appVO.yGap;
    // Measured before the text shrinks, so a long title leaves the card as tall as a short one.
    // With a photo 300 high, a gap of 10 and a line of 40, the height is 350 either way.
    const double lineHeight = title->height();
    shrinkToWidth(*title, _size.width());
    title->setPosition(half(_size.width() - title->width()), top + half(lineHeight - title->height()));
    _size.setHeight(top + lineHeight);
}

void ShopProduct::flipIn()
{
    // Held over both quarters until onTurned, as a tap in between would start another turn from a
    // slanted angle.
    _input.lock();
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("shop_flip_product", _title));
    _descContainer->setVisible(false);
    // Needed in the first quarter only when the back is the side that turns away.
    _descCopy->setVisible(_view == CardFace::back);
    turnQuarter(depthAtHalfTurn, Ease::backIn, &ShopProduct::onHalfTurn);
}

void ShopProduct::turnQuarter(double z, Ease ease, void (ShopProduct::*then)())
{
    // The angle is relative and keeps growing: 0 to 90 to 180 shows the back, 180 to 270 to 360
    // the front again.
    _flipContainer->tweenTo(
        _scheduler, {.z = z, .rotationY = _flipContainer->rotationY() + 90},
        {.duration = Config::DEFAULT_TWEEN_DURATION, .ease = ease, .onComplete = [this, then] { (this->*then)(); }});
}

void ShopProduct::onHalfTurn()
{
    // Sent before the swap, so listeners get the face that is turning away.
    dispatch(ApplicationEvent::ON_SHOP_PRODUCT_FLIP, _view);
    showSide(_view == CardFace::front ? CardFace::back : CardFace::front);
    if (_view == CardFace::back)
        _descContainer->unwarn();
    turnQuarter(0, Ease::backOut, &ShopProduct::onTurned);
}

void ShopProduct::onTurned()
{
    _input.unlock();
    _descContainer->setVisible(_view == CardFace::back);
    _descCopy->setVisible(false);
}

// Leaves the live back alone, since in a turn the copy stands in for it; onTurned and reset set it
// themselves.
void ShopProduct::showSide(CardFace face)
{
    _view = face;
    _imageContainer->setVisible(face == CardFace::front);
    _blueBox->setVisible(face == CardFace::back);
    _descCopy->setVisible(face == CardFace::back);
}

void ShopProduct::reset()
{
    if (_view == CardFace::front)
        return;
    showSide(CardFace::front);
    _descContainer->setVisible(false);
    _flipContainer->setRotationY(0);
}

QImage ShopProduct::getSnapshotBmd()
{
    return _imageContainer->snapshot();
}

} // namespace zepta
