/// One face of the share menu: a column of buttons on a grey ground, whose foot lies behind the menu bar.
#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class Box;

class SharePanel : public Component {
public:
    explicit SharePanel(const ApplicationVO& appVO);

    /// Puts `item` this far below the last one, or below the top, and lets the ground grow with it.
    void append(double gap, const Ref<Node>& item);

private:
    Ref<Box> _ground;
    double _foot;
    double _columnHeight = 0;
};

} // namespace zepta
