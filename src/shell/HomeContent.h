#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

class SettingsView;

/// The home screen: the key visual above the camera menu, and a button that pulls the settings panel down.
class HomeContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;
    void displayExtraContent() override;
    void destroy() override;

    /// The app-info document has arrived.
    void updateContent();

private:
    void openSettings();
    void onSettingsClosed();
    void showSettingsButton(bool show);

    Ref<Node> _settingsButton;
    Ref<SettingsView> _settings;
    Ref<Node> _settingsHitarea;
};

} // namespace zepta
