/// Dialogs as message boxes over the app's window.
#pragma once

#include "platform/device/Dialogs.h"

class QWidget;

namespace zepta {

class DesktopDialogs : public Dialogs {
public:
    explicit DesktopDialogs(QWidget& window) : _window(window) {}

    Handle show(const Dialog& dialog, OnAnswer onAnswer) override;

private:
    QWidget& _window;
};

} // namespace zepta
