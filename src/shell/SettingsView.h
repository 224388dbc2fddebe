#pragma once

#include "display/Component.h"

namespace zepta {

class Commander;
class SettingsContent;

/// The panel that comes down over the home screen and is pushed back up by its bottom bar.
///
/// Sends ON_SETTINGS_OPENED and ON_SETTINGS_CLOSED when it has come to rest.
class SettingsView : public Component {
public:
    explicit SettingsView(Commander& commander);

    bool isOpen() const { return _isOpen; }
    void openUp();
    void updateContent();

private:
    void addGrabber();
    void addOverlay();
    void startDrag();
    void stopDrag();
    /// At the speed of a full opening, however far there is to go.
    void slide(bool open);
    void comeToRest(bool open);

    Commander& _commander;
    double _closedY;
    Ref<Component> _touchCatcher;
    Ref<Component> _holder;
    Ref<SettingsContent> _content;
    Handles _drag;
    bool _isOpen = false;
};

} // namespace zepta
