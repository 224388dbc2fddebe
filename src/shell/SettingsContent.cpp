/*
 * Stacks the follow icons, the version text and, if the loaded document names a newer version, an
 * update button, and centres the stack in the given room. It starts with built-in text;
 * updateContent replaces that by the document's text, at once if it has already arrived. Each
 * piece is placed below the one before, so the order of the calls matters, and a change of height
 * calls for centring again.
 */
#include "shell/SettingsContent.h"

#include "display/QZTextMultiline.h"
#include "display/ShareMenueButton.h"
#include "events/ApplicationEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "platform/device/SocialSharing.h"
#include "platform/scene/Centring.h"
#include "services/VersionCheckManager.h"
#include "shell/FollowButtons.h"
#include "vo/ApplicationVO.h"

namespace zepta {

SettingsContent::SettingsContent(const ApplicationVO& appVO, Device& device, double roomHeight)
    : _appVO(appVO), _device(device), _roomHeight(roomHeight)
{
    const auto followText = addText(Config::FOLLOW_TEXT_SOCIAL, Config::QZ_BLUE, 0);
    addFollowButtons(followText->height() + appVO.stageWidth / 40);
    _infoText = addText(Config::TEXT_APP_INFO + installedVersionLine(), Config::APP_COLOR_BLUE,
                        _followButtons->bounds().bottom() + appVO.stageWidth / 10);
    centre();
    if (appVO.appJsonLoaded)
        updateContent();
}

void SettingsContent::updateContent()
{
    _infoText->setText(_appVO.appinfo + installedVersionLine() + "\nCurrent Version " + _appVO.newest_version);
    if (isNewerVersion(_appVO.newest_version, _appVO.version))
        addUpdateButton();
    centre();
}

void SettingsContent::relayOverlayOf(EventSource& row)
{
    row.relay(ApplicationEvent::SHOW_SETTINGS_OVERLAY, *this);
    row.relay(ApplicationEvent::HIDE_SETTINGS_OVERLAY, *this);
}

Ref<QZTextMultiline> SettingsContent::addText(const QString& text, QRgb color, double y)
{
    const double width = _appVO.stageWidth - _appVO.stageWidth / 6;
    auto block = add<QZTextMultiline>(text, _appVO.fontSizeMiddle, color, width, TextAlign::center, TextStyle::light);
    block->setPosition(half(_appVO.stageWidth - width), y);
    return block;
}

void SettingsContent::addFollowButtons(double y)
{
    _followButtons =
        add<FollowButtons>(QStringList{"facebook", "tumblr", "pinterest", "twitter", "instagram"},
                           _appVO.stageWidth / 30, _appVO, [this](const QString& network) { follow(network); });
    _followButtons->setPosition(half(_appVO.stageWidth - _followButtons->width()), y);
}

void SettingsContent::addUpdateButton()
{
    // The button takes its width from the row of icons and its place from the info text, which
    // must have its final wording by now.
    const auto button = add<ShareMenueButton>(Config::TEXT_BTN_APP_UPDATE, "update", _appVO.stageHeight / 15, _appVO,
                                              _followButtons->width());
    button->setPosition(half(_appVO.stageWidth - button->barWidth()),
                        _infoText->bounds().bottom() + _appVO.stageWidth / 20);
    wireButton(*button, [this] { openStorePage(_appVO, _device.links); });
}

void SettingsContent::follow(const QString& network)
{
    // Facebook opens through the service when a page id is set, and otherwise on the web. For
    // Twitter the app address is tried first, and the web page follows only if that open returns
    // false. The other networks go straight to the web.
    if (network == "facebook" && !Config::ZEPTA_FACEBOOK_PAGE_ID.isEmpty())
        _device.social.presentFacebookPage(Config::ZEPTA_FACEBOOK_PAGE_ID);
    else if (network != "twitter" || !_device.links.open(Config::ZEPTA_URL_TWITTER_APP))
        _device.links.open(FollowButtons::pageOn(network));
}

QString SettingsContent::installedVersionLine() const
{
    return "\n\nYou are using Version " + _appVO.version;
}

void SettingsContent::centre()
{
    // A stack of 600 in a room of 1000 starts at 200. One taller than the room gets a negative y.
    setY(half(_roomHeight - height()));
}

} // namespace zepta
