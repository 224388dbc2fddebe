#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;

/// A row of page dots that begins at x 0, with their centres on y 0.
class DotComponent : public Component {
public:
    DotComponent(const ApplicationVO& appVO, Scheduler& scheduler, int count);

    /// How many dots fit across the stage.
    static int capacity(const ApplicationVO& appVO);

    /// Turns this dot blue and all others grey.
    void select(int index);

private:
    Scheduler& _scheduler;
};

} // namespace zepta
