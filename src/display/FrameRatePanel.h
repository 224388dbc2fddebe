#pragma once

#include "display/Component.h"

namespace zepta {

class QZTextMultiline;
class System;

/// The corner panel of a debug build: the frames of the last second, and the memory in use.
class FrameRatePanel : public Component {
public:
    FrameRatePanel(Scheduler& scheduler, const System& system);

private:
    void report();

    const System& _system;
    Ref<QZTextMultiline> _text;
    int _frames = 0;
    Handles _timers;
};

} // namespace zepta
