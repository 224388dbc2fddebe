/*
 * Builds the home screen and passes control between the settings panel and the camera menu. The
 * camera menu comes up once the section has faded in; opening the settings hides it together with
 * the settings button, and closing them brings both back unless the section is changing. The child
 * references are set from layout to destroy only, while the object itself stays.
 */
#include "shell/HomeContent.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/MainMenue.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "shell/KeyVisual.h"
#include "shell/SettingsView.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void HomeContent::layout()
{
    const double margin = appVO.stageHeight / 20;
    maskAboveBar();
    addBackground();

    const auto keyVisual = makeKeyVisual(commander);
    keyVisual->setY(margin + appVO.stageHeight / 8);
    addChild(keyVisual);

    _settingsButton = densityArtwork("settingsButton", appVO);
    _settingsButton->fitWidth(appVO.stageWidth / 12);
    _settingsButton->setPosition(appVO.stageWidth - _settingsButton->width() - margin, margin);
    addChild(_settingsButton);

    _settings = add<SettingsView>(commander);
    _settings->on(ApplicationEvent::ON_SETTINGS_CLOSED, [this] { onSettingsClosed(); });

    // It lies over the button, and so takes the button's taps too.
    const double side = _settingsButton->height() + 2 * margin;
    // With a button 60 high and a margin of 50 the square is 160 wide and fills the top right
    // corner, so that taps near the button count too.
    _settingsHitarea = add<Box>(0, side, side, 0);
    _settingsHitarea->setX(appVO.stageWidth - side);
    _settingsHitarea->on(TouchEvent::TAP, [this] { openSettings(); });

    controller.onSectionLayout();
}

void HomeContent::displayExtraContent()
{
    // Held in the visit, so the repeated request ends when the section is left.
    visit += scheduler.every(Config::NEWSFEED_UPDATE_INTERVAL, [this] { commander.loadUserGalleryCount(); });
    commander.popupCameraMenue(true);
    dispatch(ApplicationEvent::CHECK_NOTIFICATION_STATUS);
}

void HomeContent::destroy()
{
    _settingsButton.reset();
    _settings.reset();
    _settingsHitarea.reset();
    AbstractContent::destroy();
}

void HomeContent::updateContent()
{
    // The document can arrive while the section is not laid out; there is no panel to fill then.
    if (_settings)
        _settings->updateContent();
}

void HomeContent::openSettings()
{
    showSettingsButton(false);
    _settings->openUp();
    commander.hideCameraMenue();
    commander.mainMenue().enableByIndex({1});
    dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
             GoogleAnalyticsTrackerObject::forClick("infobutton"));
}

void HomeContent::onSettingsClosed()
{
    showSettingsButton(true);
    // Otherwise the menu would stand open in the next section.
    if (!controller.isChangingSection())
        commander.showCameraMenue(true);
}

void HomeContent::showSettingsButton(bool show)
{
    // Both go together: an area left visible would still open the settings after the button has
    // gone.
    _settingsButton->setVisible(show);
    _settingsHitarea->setVisible(show);
}

} // namespace zepta
