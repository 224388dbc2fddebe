#pragma once

#include "display/Component.h"
#include "events/ApplicationEvent.h"

namespace zepta {

class ApplicationVO;
class QZText;

/// A speech bubble that stands on the middle button of the menu bar. A tap on it sends ON_TOOLTIP_CLICK.
class ToolTip : public Component {
public:
    ToolTip(const ApplicationVO& appVO, Scheduler& scheduler);

    bool isOpen() const { return visible(); }
    void open(ToolTipId type);
    void close();

private:
    Scheduler& _scheduler;
    Ref<QZText> _label;
};

} // namespace zepta
