/*
 * Adds a changeable label and a greyed look to the pill button; deactivate tints bar and label
 * separately, and reset clears both.
 */
#include "display/ShareZeptaButton.h"

#include "display/QZText.h"
#include "settings/Config.h"

namespace zepta {

ShareZeptaButton::ShareZeptaButton(const QString& text, QString pId, double height, const ApplicationVO& appVO)
    : PillButton("zeptaButton", text, std::move(pId), height, appVO)
{
}

void ShareZeptaButton::update(const QString& text)
{
    _label->setText(text);
    // The new text can change the label's size, so the old position would be off centre.
    centreLabel();
}

void ShareZeptaButton::deactivate()
{
    constexpr QRgb labelGrey = 0xABABAB;
    _background->setTint(Config::APP_COLOR_GREY_DARK);
    _label->setTint(labelGrey);
}

void ShareZeptaButton::reset()
{
    _background->setColorTransform({});
    _label->setColorTransform({});
}

} // namespace zepta
