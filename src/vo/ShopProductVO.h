/// A product of the print shop. The initial values stand where the site's list gives none.
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

namespace zepta {

struct ShopProductVO {
    QString title = "No title set";
    QString price = "No price set"; ///< As the site writes it, without a currency.
    QString nid = "No nid set";
    QString description = "No description set";
    QString imageUrl;         ///< The product photo; empty when there is none.
    QString imageOverlayUrl;  ///< Drawn above the creation; empty when there is none.
    QString category = "all"; ///< "all", "4:3", "3:2" or "1:1"; any other text fits no picture.
    QString displayOrder = "No displayOrder set";

    // The print area in pixels of the product photo, turned clockwise about its top-left corner.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double areawidth = 100;
    double areaheight = 100;

    int minWidth = 0; ///< Of the creation, in pixels.
    QStringList sizes;
    bool hidden = false;
    QString selectedSize; ///< Empty until the user picks one.
};

/// The shop, its cards and the checkout share the records, so a chosen size stays chosen.
using ShopProducts = std::vector<std::shared_ptr<ShopProductVO>>;

} // namespace zepta
