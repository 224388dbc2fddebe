#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
class QZTextMultiline;
struct Device;

/// What stands on the settings panel: the follow buttons, the app's info and version, and an update on offer.
class SettingsContent : public Component {
public:
    /// The block keeps itself centred in a room of this height.
    SettingsContent(const ApplicationVO& appVO, Device& device, double roomHeight);

    /// Shows what the app-info document says.
    void updateContent();
    /// Lets a row such as `FacebookSettings` darken the panel while it waits. The row must not outlive the content.
    void relayOverlayOf(EventSource& row);

private:
    Ref<QZTextMultiline> addText(const QString& text, QRgb color, double y);
    void addFollowButtons(double y);
    void addUpdateButton();
    void follow(const QString& network);
    QString installedVersionLine() const;
    void centre();

    const ApplicationVO& _appVO;
    Device& _device;
    double _roomHeight;
    Ref<Component> _followButtons;
    Ref<QZTextMultiline> _infoText;
};

} // namespace zepta
