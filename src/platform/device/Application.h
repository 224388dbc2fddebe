/// The running app as the platform sees it. Its events pass by the display tree, so no input lock stops them.
#pragma once

#include "platform/scene/EventSource.h"

namespace zepta {

class Application : public EventSource {
public:
    static constexpr int BACK_KEY = 0x01000016;

    static constexpr EventType<int> KEY_DOWN{"keyDown"}; ///< Carries the key code.
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};

    virtual void exit() = 0;
};

} // namespace zepta
