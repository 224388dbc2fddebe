#pragma once

#include "events/ApplicationEvent.h"

namespace zepta {

class FinalZEPTA;

/// Keeps the screen in order around the sections: the menu bar's state, the share and camera menus, hints and the
/// tool tip.
class MenuFlow {
public:
    explicit MenuFlow(FinalZEPTA& app);

    /// With `getSocial` it shows the panel for a picture that is online, and not the section's own.
    void showShareMenue(bool getSocial = false);
    /// With `reOpen` it comes back with that panel.
    void hideShareMenue(bool reOpen = false);
    void showCameraMenue(bool hideStageHitarea = false);
    void hideCameraMenue();
    /// Closes every open menu, prompt and hint before a section change. False when none was open.
    bool closeMenues();

    void removeHint();
    void hideToolTip();
    /// Tells the newsfeed's page how many submissions it does not show yet.
    void announceNewSubmissions();

private:
    void wireBar();
    void wireMenues();
    void wireGuides();
    void wireShareOverlay();
    void createMenue(Section section);
    void onShareMenueClose();
    void onShareMenueClosed(bool reOpen);
    void onCameraMenueClosed();
    void onOverlayOpened();
    void onOverlayClose();
    void showHint(const HintBoxVO& request);
    void showToolTip(ToolTipId type);
    /// Calls `action` with the section on screen, if that is one of the two galleries.
    void withGallery(const auto& action);

    FinalZEPTA& _app;
};

} // namespace zepta
