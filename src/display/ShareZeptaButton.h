#pragma once

#include "display/PillButton.h"

namespace zepta {

/// The pill button in the product's colour, for a menu's main actions.
class ShareZeptaButton : public PillButton {
public:
    ShareZeptaButton(const QString& text, QString pId, double height, const ApplicationVO& appVO);

    /// From now on the label is 800 units wide: lay the button out by its `barWidth`.
    void update(const QString& text);
    /// Only greys the button out. It still takes taps, which its owner has to ignore.
    void deactivate();
    void reset();
};

} // namespace zepta
