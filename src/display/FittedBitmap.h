/// A picture that fills the area above the menu bar as far as its shape allows, and makes room for a menu.
#pragma once

#include "platform/scene/Bitmap.h"

namespace zepta {

class ApplicationVO;

class FittedBitmap : public Bitmap {
public:
    /// Starts at its resting place, centred above the bar.
    FittedBitmap(QImage picture, const ApplicationVO& appVO, Scheduler& scheduler);

    double nativeY() const { return _nativeY; }

    /// Moves to the top of the screen, at a size that suits a menu of this height.
    void shrink(double menuHeight);
    /// Likewise, with `slack` more height than the bar and the menu would leave.
    void shrink(double menuHeight, double slack);
    /// Moves back to the resting place.
    void reset();

private:
    void moveTo(double x, double y, double scale);

    Scheduler& _scheduler;
    QSizeF _area;
    double _topMargin;
    double _nativeScale;
    double _nativeX;
    double _nativeY;
};

} // namespace zepta
