/*
 * Builds a settings row whose switch keeps its state in the clip's current frame, so there is no
 * separate flag that could disagree with the picture. Setting the state sends no event from here.
 */
#include "display/SettingsTriggerButton.h"

#include "display/QZText.h"
#include "platform/scene/Centring.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr int offFrame = 1;
constexpr int onFrame = 2;

} // namespace

SettingsTriggerButton::SettingsTriggerButton(const QString& text, QString pId, const ApplicationVO& appVO)
    : Component(std::move(pId)), _trigger(add<Clip>("triggerButton"))
{
    // The right edge stays a tenth of the stage short of its end: on a stage of 640 a switch 80
    // wide starts at 496 and ends at 576.
    _trigger->setX(appVO.stageWidth - appVO.stageWidth / 10 - _trigger->width());
    const auto label =
        add<QZText>(text, appVO.fontSizeMiddle, Config::APP_COLOR_WHITE, TextAlign::center, TextStyle::light);
    label->setY(half(_trigger->height() - label->height()));
}

bool SettingsTriggerButton::active() const
{
    return _trigger->currentFrame() == onFrame;
}

void SettingsTriggerButton::setActive(bool active)
{
    _trigger->gotoFrame(active ? onFrame : offFrame);
}

} // namespace zepta
