#pragma once

#include "display/Component.h"
#include "platform/scene/Bitmap.h"

namespace zepta {

class ApplicationVO;
class ShopSizes;
struct ShopProductVO;

/// What stands on the back of a product card, centred on x 0: the description, the sizes and the buy button.
/// Sends ON_SHOP_PRODUCT_BUY, but for a product with sizes only once one is picked.
class ProductBack : public Component {
public:
    static constexpr EventType<> DESCRIPTION_TAPPED{"descriptionTapped"};

    ProductBack(const ApplicationVO& appVO, Scheduler& scheduler, std::shared_ptr<ShopProductVO> product, QSizeF card);

    /// A still of the face, centred on its origin and mirrored, so that it reads right on a card that has turned.
    Ref<Bitmap> mirrorCopy() const;

    void unwarn();

private:
    void addDescription(const ApplicationVO& appVO, QSizeF room);
    void buy();

    std::shared_ptr<ShopProductVO> _product;
    Ref<ShopSizes> _sizes; ///< null for a product without sizes
};

} // namespace zepta
