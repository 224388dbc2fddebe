#pragma once

#include "platform/device/Application.h"

#include <QObject>

namespace zepta {

class StageWindow;

/// The running app on the desktop: Esc is the back key, and gaining or losing the focus activates or deactivates it.
class DesktopApplication : public Application {
public:
    explicit DesktopApplication(StageWindow& window);

    void exit() override;

private:
    Handle _keys;
    QObject _connections;
};

} // namespace zepta
