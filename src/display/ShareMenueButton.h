#pragma once

#include "display/PillButton.h"

namespace zepta {

/// The grey pill button of the menus.
class ShareMenueButton : public PillButton {
public:
    /// Without a `width` it is as wide as the stage allows.
    ShareMenueButton(const QString& text, QString pId, double height, const ApplicationVO& appVO, double width = 0)
        : PillButton("shareButton", text, std::move(pId), height, appVO)
    {
        if (width != 0)
            scaleTo(width);
    }
};

} // namespace zepta
