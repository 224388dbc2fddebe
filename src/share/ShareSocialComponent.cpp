/*
 * Builds a heading and a centred row of four places from what the device can share with. The
 * device's abilities are read once in the constructor and turned into five slots by
 * chooseSocialSlots; two of those slots share the third place, and enableURLSharing decides which
 * of them shows.
 */
#include "share/ShareSocialComponent.h"

#include "display/QZTextMultiline.h"
#include "display/ShareIconButton.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Instagram.h"
#include "platform/device/SocialSharing.h"
#include "platform/scene/Centring.h"
#include "share/SocialSlots.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

SocialAbilities abilitiesOf(const Device& device)
{
    // Pinterest depends on the configured architecture; the other abilities are asked of the
    // device.
    return {.instagram = device.instagram.isInstalled(),
            .tweetSheet = device.social.isTweetSheetAvailable(),
            .facebook = device.social.isFacebookSupported(),
            .pinterest = Config::ANDROID_ARCHITECTURE != "x86",
            .mail = device.social.isMailAvailable(),
            .shareSheet = device.social.isShareSheetAvailable()};
}

} // namespace

ShareSocialComponent::ShareSocialComponent(QString pId, const ApplicationVO& appVO, const Device& device)
    : Component(std::move(pId))
{
    const double w = appVO.stageWidth;
    const auto heading = add<QZTextMultiline>(Config::SHARE_TEXT_SOCIAL, appVO.fontSizeMiddle, Config::QZ_BLUE,
                                              w - w / 6, TextAlign::center, TextStyle::light);
    heading->setX(half(w - heading->width()));

    // Four buttons and three gaps fit the stage with a margin. For w = 400 and yGap = 10 the side
    // is 100 - 20 - 20 = 60 and the step 90, so the row is 3 * 90 + 60 = 330 wide.
    const double side = w / 4 - 2 * appVO.yGap - w / 20;
    const auto row = add<Component>();
    const auto addButton = [&](SocialSlot slot, int place) {
        auto button = row->add<ShareIconButton>(idOf(slot.target));
        button->setSize(side, side);
        button->setX(place * (side + 3 * appVO.yGap));
        wireButton(*button, [this, &tapped = *button] {
            dispatch(ApplicationEvent::ON_SOCIAL_BUTTON_CLICK, tapped);
            dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
                     GoogleAnalyticsTrackerObject::forClick("sharemenu", tapped.id));
        });
        // An inactive slot still gets its button, so the others keep their places.
        if (!slot.active)
            button->deactivate();
        return button;
    };

    const auto [first, second, online, offline, last] = chooseSocialSlots(abilitiesOf(device));
    addButton(first, 0);
    addButton(second, 1);
    // Both buttons lie at place 2, so exactly one may be visible; enableURLSharing keeps it so.
    // Where the chooser falls back to mail, both carry the same id.
    _onlineButton = addButton(online, 2);
    _offlineButton = addButton(offline, 2);
    addButton(last, 3);
    row->setPosition(half(w - row->width()), heading->height() + 2 * appVO.yGap);
    enableURLSharing(true);
}

void ShareSocialComponent::enableURLSharing(bool status)
{
    _onlineButton->setVisible(status);
    _offlineButton->setVisible(!status);
}

} // namespace zepta
