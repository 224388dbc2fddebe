/// The row of network buttons under the heading "SHARE PHOTO".
#pragma once

#include "display/Component.h"

namespace zepta {

class ApplicationVO;
struct Device;

/// A tap sends ON_SOCIAL_BUTTON_CLICK with the button, and then an analytics record.
class ShareSocialComponent : public Component {
public:
    /// Asks the device, once, which networks it serves. The row is laid out across the whole stage.
    ShareSocialComponent(QString pId, const ApplicationVO& appVO, const Device& device);

    /// Offers the network that posts the picture's online address, or mail in its place.
    void enableURLSharing(bool status);

private:
    Ref<Node> _onlineButton;
    Ref<Node> _offlineButton;
};

} // namespace zepta
