#pragma once

#include "display/PillButton.h"

namespace zepta {

/// A grey pill button of an exact size.
class QZButton : public PillButton {
public:
    QZButton(const QString& text, QString pId, double width, double height, const ApplicationVO& appVO)
        : PillButton("shareButton", text, std::move(pId), height, appVO)
    {
        stretchTo(width);
    }
};

} // namespace zepta
