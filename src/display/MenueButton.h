#pragma once

#include "display/AbstractButton.h"
#include "display/BarButton.h"

namespace zepta {

class ApplicationVO;
class MenuButtonNotification;

/// One icon of the menu bar, with its badge.
class MenueButton : public AbstractButton {
public:
    MenueButton(BarButton pKind, const ApplicationVO& appVO);

    bool enabled() const { return _enabled; }
    void enable();
    void disable();

    void showNotification(const QString& text);
    void hideNotification();

    const BarButton kind;

private:
    Ref<MenuButtonNotification> _badge;
    bool _enabled = true;
};

} // namespace zepta
