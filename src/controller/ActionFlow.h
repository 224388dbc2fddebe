#pragma once

#include "platform/time/Handle.h"

namespace zepta {

class FinalZEPTA;
class MenueButton;

/// Turns the user's commands into actions: a press on the menu bar, the back key, a discard, the choice of a shape.
class ActionFlow {
public:
    explicit ActionFlow(FinalZEPTA& app);

private:
    void onMenueButtonClicked(MenueButton& button);
    void onDiscardButton();
    void onPlusButton(MenueButton& button);
    void onShareButton();
    void onBackButton();
    void menuHandler(int keyCode);
    void leaveResult();
    void onDiscardApproved();
    void destroyImageData();
    void onEffectMenueClick(int effectIndex);
    void onDeviceShaken(int effectIndex);
    void applyShape(int effectIndex);
    void delayDiscard();
    void closeEffectMenue();

    FinalZEPTA& _app;
    Handle _backKey;
    Handle _delayedDiscard;
};

} // namespace zepta
