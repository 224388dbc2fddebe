/*
 * Centres a text on a dot around the origin, and centres it again whenever the text changes, since
 * its width changes too.
 */
#include "display/MenuButtonNotification.h"

#include "display/Artwork.h"
#include "display/QZText.h"
#include "vo/ApplicationVO.h"

namespace zepta {

MenuButtonNotification::MenuButtonNotification(const ApplicationVO& appVO)
    : _text(make<QZText>("999", textSize(appVO), Config::APP_COLOR_WHITE, TextAlign::center, TextStyle::light))
{
    const auto dot = densityArtwork("notificatonDot", appVO);
    // The dot is sized once, from the three digits of the first text, and keeps that size for
    // later texts.
    dot->fitWidth(1.25 * _text->width());
    addChild(dot);
    addChild(_text);
    centreText();
    hideComponent();

    // A text that was set reaches far over the neighbouring buttons, and must not take their touches.
    setTouchable(false);
    setChildrenTouchable(false);
}

double MenuButtonNotification::textSize(const ApplicationVO& appVO)
{
    constexpr std::array sizes{12, 26, 26, 40};
    // Frames count from 1 and the array from 0: frame 2 gives 26, and a density without a frame
    // counts as frame 1 and gives 12.
    return sizes.at(Config::dpiFrame(appVO.screenDPI).value_or(1) - 1);
}

void MenuButtonNotification::showCompontent(const QString& text)
{
    _text->setText(text);
    centreText();
    setVisible(true);
}

void MenuButtonNotification::centreText()
{
    _text->setPosition(-_text->width() / 2, -_text->height() / 2);
}

} // namespace zepta
