/*
 * Shows the pressed and released looks as two frames of one clip, and greys a button out by
 * tinting that clip.
 */
#include "display/AbstractButton.h"

#include "settings/Config.h"

namespace zepta {

void AbstractButton::down()
{
    selected = true;
    button->gotoFrame(downFrame);
}

void AbstractButton::up()
{
    selected = false;
    button->gotoFrame(upFrame);
}

void AbstractButton::deactivate()
{
    button->setTint(Config::APP_COLOR_GREY_DARK);
    setTouchable(false);
    setChildrenTouchable(false);
}

} // namespace zepta
