#pragma once

#include "display/Component.h"
#include "vo/HintBoxVO.h"

#include <set>

namespace zepta {

class ApplicationVO;
class QZTextMultiline;

/// A blue panel above the menu bar that explains a gesture. Touches pass through it.
class HintBox : public Component {
public:
    HintBox(const ApplicationVO& appVO, Scheduler& scheduler);

    bool isOpen() const { return _isOpen; }
    /// Does nothing for an unknown hint, or for one that is shown only once and has been.
    void display(const HintBoxVO& request);
    void removeHint();

private:
    void layOut();

    const ApplicationVO& _appVO;
    Scheduler& _scheduler;
    Ref<Component> _container;
    Ref<Component> _panel;
    Ref<QZTextMultiline> _text;
    std::set<HintId> _spent;
    Handles _autoHides;
    bool _isOpen = false;
};

} // namespace zepta
