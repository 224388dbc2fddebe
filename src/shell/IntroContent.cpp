/*
 * Centres two logos across the stage, one towards the top and one towards the foot, and asks for
 * the home section after two seconds.
 */
#include "shell/IntroContent.h"

#include "events/ApplicationEvent.h"
#include "platform/scene/Centring.h"
#include "platform/scene/Clip.h"
#include "vo/ApplicationVO.h"

namespace zepta {

void IntroContent::layout()
{
    const auto product = add<Clip>("zepta");
    product->setPosition(half(appVO.stageWidth - product->width()), appVO.stageHeight / 3.5);
    const auto maker = add<Clip>("qzLogo");
    maker->setPosition(half(appVO.stageWidth - maker->width()),
                       appVO.stageHeight - maker->height() - appVO.stageHeight / 8);

    // The two seconds run from the layout and so include the fade-in. Leaving earlier cancels the
    // change.
    visit += scheduler.after(2s, [this] { dispatch(ApplicationEvent::CHANGE_SECTION, Section::home); });
    controller.onSectionLayout();
}

} // namespace zepta
