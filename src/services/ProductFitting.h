/// Finds the products that can print a picture.
#pragma once

#include "settings/Config.h"
#include "vo/ShopProductVO.h"

namespace zepta {

/// For a picture of this pixel size, in the order of the list.
ShopProducts getFittingProducts(const ShopProducts& products, double width, double height,
                                bool includeHidden = Config::DEBUG);

} // namespace zepta
