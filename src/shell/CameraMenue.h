#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class PillButton;

/// The panel that slides out of the menu bar and asks where a new photo is to come from.
///
/// Sends ON_CAMERAMENUE_OPENED, ON_CAMERAMENUE_CLOSED, and ON_MENUE_BUTTON_CLICK with "camera" or "gallery".
class CameraMenue : public Component {
public:
    CameraMenue(const ApplicationVO& appVO, Scheduler& scheduler);

    /// True from the start of opening to the start of closing.
    bool isOpen() const { return _isOpen; }
    /// Waits for an open share menu to go first. Once `hideStageHitarea` was given, no tap beside the panel closes it.
    void open(bool shareMenueIsOpen = false, bool hideStageHitarea = false);
    void close();
    /// The height of the panel, including the part behind the menu bar.
    double getHeight() const { return _panel->height(); }

private:
    void onButtonClick(PillButton& button);

    Scheduler& _scheduler;
    double _closedY;
    double _openY;
    Ref<Component> _stageHitarea;
    Ref<Component> _panel;
    bool _isOpen = false;
};

} // namespace zepta
