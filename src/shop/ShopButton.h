#pragma once

#include "display/PillButton.h"

namespace zepta {

/// The white pill button on the back of a product card.
class ShopButton : public PillButton {
public:
    /// A width of 0 stands for nine tenths of the stage.
    ShopButton(const QString& text, QString pId, double height, const ApplicationVO& appVO, double width = 0);
};

} // namespace zepta
