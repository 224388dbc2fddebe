/*
 * Lays out a product's photo, the user's picture on its print area and, where the cache has one,
 * an overlay on top. The photo goes in first, because addPhoto sets the scale that lets the later
 * children be placed in photo pixels. Without a photo or a usable print area, a white square with
 * a fixed area takes its place, and no overlay is added. snapshot draws the same children again,
 * with the logo shown for just that moment.
 */
#include "shop/ProductFront.h"

#include "display/Box.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"
#include "vo/ShopProductVO.h"

#include <cmath>

namespace zepta {

namespace {

// The square that stands in for a missing photo.
constexpr double plainSide = 1000;
// A margin of 130 on each side of 1000 leaves 740, so the area is centred.
constexpr QRectF plainArea{130, 130, 740, 740};

/// The site's figures for the print area are in the pixels of the file, which may have been decoded smaller.
Ref<Bitmap> asStored(const PictureCache& cache, const QString& address)
{
    // A file 1000 wide but decoded at 500 still measures 1000 here, so the print area and the
    // overlay fall in the right place.
    const auto bitmap = make<Bitmap>(cache.value(address));
    const QSize stored = cache.storedSize(address);
    bitmap->setSize(stored.width(), stored.height());
    return bitmap;
}

} // namespace

struct ProductFront::PrintArea {
    static PrintArea of(const ShopProductVO& product)
    {
        // The picture is stretched to fill the area except in the category "all", where it keeps
        // its proportions.
        return {
            {product.x, product.y, product.areawidth, product.areaheight}, product.rotation, product.category != "all"};
    }

    /// The site may send anything.
    bool isUsable() const
    {
        // One infinite or undefined figure makes the whole sum not finite, so a single test covers
        // all five. isValid also turns down a width or height of zero or less.
        return rect.isValid() && std::isfinite(rect.x() + rect.y() + rect.width() + rect.height() + rotation);
    }

    QRectF rect;
    double rotation = 0; ///< about the top left corner
    bool stretches = false;
};

ProductFront::ProductFront(const ApplicationVO& appVO, const ShopProductVO& product, double width)
{
    const QImage photo = appVO.pictureCache.value(product.imageUrl);
    const PrintArea area = PrintArea::of(product);
    if (photo.isNull() || !area.isUsable()) {
        addPhoto(make<Box>(Config::APP_COLOR_WHITE, plainSide, plainSide), width);
        addCreation(appVO, {plainArea});
        return;
    }

    addPhoto(asStored(appVO.pictureCache, product.imageUrl), width);
    addCreation(appVO, area);
    if (appVO.pictureCache.contains(product.imageOverlayUrl))
        addChild(asStored(appVO.pictureCache, product.imageOverlayUrl));
}

void ProductFront::addPhoto(const Ref<Node>& photo, double width)
{
    addChild(photo);
    // A photo 1000 wide shown at 300 gives the scale 0.3. It applies to the whole component, so
    // children added later are scaled with the photo.
    setScale(width / photo->width());
    _shownSize = {width, width * photo->height() / photo->width()};

    const double margin = width / 15;
    _logo = add<Clip>("zeptaLogoLong");
    _logo->fitWidth(photo->width() / 4);
    _logo->setPosition(photo->width() - _logo->width() - margin, photo->height() - _logo->height() - margin);
    _logo->setVisible(false);
}

void ProductFront::addCreation(const ApplicationVO& appVO, const PrintArea& area)
{
    if (!appVO.shopImage)
        return;

    const Ref<Bitmap> creation = appVO.shopImage->view();
    const QSizeF room = area.rect.size();
    // A square picture in a room of 400 by 600 becomes 400 by 400 and is moved down by 100; a
    // stretched one fills the room and is not moved.
    const QSizeF size = area.stretches ? room : QSizeF(creation->image().size()).scaled(room, Qt::KeepAspectRatio);
    creation->setSize(size.width(), size.height());
    creation->setPosition((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);

    // The container has its origin at the area's top left corner, so the rotation turns about that
    // corner while the picture keeps its offset inside.
    const auto print = add<Container>();
    print->addChild(creation);
    print->setPosition(area.rect.x(), area.rect.y());
    print->setRotation(area.rotation);
    // Multiplying lets the folds and shadows of the photo show through the print.
    print->setBlendMode(BlendMode::multiply);
}

QImage ProductFront::snapshot()
{
    const QSize size(static_cast<int>(_shownSize.width()), static_cast<int>(_shownSize.height()));
    _logo->setVisible(true);
    // The component's own scale is passed in, so that children in photo pixels fit the shown size.
    QImage picture = rasterize(*this, size, {.transform = QTransform::fromScale(scaleX(), scaleY())});
    _logo->setVisible(false);
    return picture;
}

} // namespace zepta
