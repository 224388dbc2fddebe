#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;

/// The square tile of one size, whose name is its id. A tap sends ON_SHOP_PRODUCT_SIZE_SELECT.
class ShopSizeItem : public Component {
public:
    ShopSizeItem(const ApplicationVO& appVO, const QString& size);

    void select();
    void deselect();

private:
    Ref<Node> _background;
};

} // namespace zepta
