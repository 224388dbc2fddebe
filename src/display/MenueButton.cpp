/*
 * Builds a menu-bar icon from the frame that its id names, sizes it by the badge's text, and
 * places the badge as shares of the finished size. Enabling and disabling set the flag and the
 * look together and leave the badge's visibility alone.
 */
#include "display/MenueButton.h"

#include "display/Artwork.h"
#include "display/MenuButtonNotification.h"
#include "settings/Config.h"

namespace zepta {

MenueButton::MenueButton(BarButton pKind, const ApplicationVO& appVO) : AbstractButton(nameOf(pKind)), kind(pKind)
{
    const auto artwork = add<Clip>("menueButton");
    artwork->gotoFrame(id);
    pickDensity(*artwork, appVO);
    button = artwork->part("dpi.button");

    // The badge grows with the screen's density, so the icon has to grow alike.
    constexpr double heightInBadgeTexts = 5.5;
    // With a badge text of 20 the icon is 110 high. The badge's place below reads the fitted size,
    // so this has to come first.
    artwork->fitHeight(heightInBadgeTexts * MenuButtonNotification::textSize(appVO));
    _badge = add<MenuButtonNotification>(appVO);
    _badge->setPosition(0.77 * artwork->width(), 0.41 * artwork->height());
}

void MenueButton::enable()
{
    _enabled = true;
    setColorTransform({});
    setAlpha(1);
}

void MenueButton::disable()
{
    _enabled = false;
    setTint(Config::APP_COLOR_GREY_DARK);
    setAlpha(0.2);
}

void MenueButton::showNotification(const QString& text)
{
    _badge->showCompontent(text);
}

void MenueButton::hideNotification()
{
    _badge->hideComponent();
}

} // namespace zepta
