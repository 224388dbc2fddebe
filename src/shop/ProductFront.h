#pragma once

#include "display/Component.h"

#include <QImage>

namespace zepta {

class ApplicationVO;
struct ShopProductVO;

/// The front of a product card: the product's photo with the shop's picture printed on it. Its children are placed in
/// pixels of the photo. A product without a photo gets a plain square.
class ProductFront : public Component {
public:
    ProductFront(const ApplicationVO& appVO, const ShopProductVO& product, double width);

    /// Of the photo on the stage, wherever the print may reach.
    QSizeF shownSize() const { return _shownSize; }

    /// The front at its shown size and signed with the logo, even while it is hidden.
    QImage snapshot();

private:
    struct PrintArea;

    void addPhoto(const Ref<Node>& photo, double width);
    void addCreation(const ApplicationVO& appVO, const PrintArea& area);

    QSizeF _shownSize;
    Ref<Node> _logo;
};

} // namespace zepta
