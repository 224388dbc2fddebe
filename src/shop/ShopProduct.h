#pragma once

#include "display/Component.h"
#include "events/ApplicationEvent.h"

#include <QImage>

namespace zepta {

class ApplicationVO;
class InputLock;
class ProductBack;
class ProductFront;

/// A product card, which turns over in 3D, with the product's name and price below it.
/// Sends SWIPE_PRODUCT, ON_SHOP_PRODUCT_FLIP, ON_SHOP_PRODUCT_BUY and analytics records.
class ShopProduct : public Component {
public:
    /// How wide a card shows its product's photo, which is its widest in a turn too.
    static double photoWidth(const ApplicationVO& appVO);

    ShopProduct(const ApplicationVO& appVO, Scheduler& scheduler, InputLock& input,
                const std::shared_ptr<ShopProductVO>& product);

    double getWidth() const { return _size.width(); }
    /// With the title.
    double getHeight() const { return _size.height(); }
    CardFace view() const { return _view; }

    /// Turns the card over, with input locked.
    void flipIn();
    /// Halts a turn where it is, without touching the lock.
    void stopTurning() { _flipContainer->stopTweens(); }
    /// Back to the front at once.
    void reset();

    QImage getSnapshotBmd();

    /// Where the card rests.
    double nativeX = 0;

private:
    void setPerspectiveProjection(double stageWidth);
    void addTitle(const ApplicationVO& appVO, const ShopProductVO& product);
    void turnQuarter(double z, Ease ease, void (ShopProduct::*then)());
    void onHalfTurn();
    void onTurned();
    void showSide(CardFace face);

    Scheduler& _scheduler;
    InputLock& _input;
    QString _title;
    QSizeF _size;
    CardFace _view = CardFace::front;
    Ref<Container> _flipContainer;
    Ref<Node> _blueBox;
    Ref<ProductFront> _imageContainer;
    Ref<ProductBack> _descContainer; ///< lies flat above the turned card, and takes the touches
    Ref<Node> _descCopy;             ///< stands in for it during a turn
};

} // namespace zepta
