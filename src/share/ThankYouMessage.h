/// The words that follow a submission: thanks, or the plea to confirm the address that was given.
#pragma once

#include "display/QZTextMultiline.h"
#include "platform/scene/Centring.h"
#include "platform/time/Random.h"
#include "vo/ApplicationVO.h"

namespace zepta {

/// Centred across the stage.
class ThankYouMessage : public QZTextMultiline {
public:
    ThankYouMessage(const ApplicationVO& appVO, Random& random)
        : QZTextMultiline(asksForConfirmation(appVO)
                              ? Config::ND_CONFIRMATION_MESSAGE
                              : random.pick(Config::ND_URL_ADDED_PROCEED) + '\n' + Config::ND_URL_ADDED_MESSAGE,
                          appVO.fontSizeMiddle, Config::QZ_BLUE, appVO.stageWidth - appVO.stageWidth / 6)
    {
        setX(half(appVO.stageWidth - width()));
    }

    static bool asksForConfirmation(const ApplicationVO& appVO) { return appVO.shareCode == "confirmation_send"; }
};

} // namespace zepta
