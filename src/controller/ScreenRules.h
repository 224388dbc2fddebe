#pragma once

#include "platform/scene/Stage.h"

namespace zepta {

class ApplicationVO;

/// Stores the stage's size, and the spacing unit and bar height that follow from it.
void setLayoutMetrics(ApplicationVO& appVO, QSize stageSize);

/// Stores the font sizes for a screen of this density and this many pixels across.
void setFontSizes(ApplicationVO& appVO, double dpi, int horizontalResolution);

/// Whether a turn of the device stays within portrait or within landscape; the layout cannot follow any other.
bool keepsOrientationFamily(const OrientationChange& change, QSize stageSize);

} // namespace zepta
