#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class Clip;
class InputLock;

/// A grey screen with a running loader. While it is open the app takes no touches.
class LoaderOverlay : public Component {
public:
    LoaderOverlay(const ApplicationVO& appVO, Scheduler& scheduler, InputLock& input);

    bool isOpen() const { return visible(); }
    void open();
    void close();

private:
    Scheduler& _scheduler;
    InputLock& _input;
    Ref<Clip> _loader;
};

} // namespace zepta
