/// The menu that slides up from behind the bar with all that can be done with the picture on screen: submit it, print
/// it, or send it to a network.
#pragma once

#include "display/Component.h"
#include "events/Section.h"
#include "platform/scene/TouchEvent.h"

namespace zepta {

class ApplicationVO;
class Commander;
class PillButton;
class QZTextMultiline;
class SharePanel;
class ShareSocialComponent;
class ShareZeptaButton;

/// A button sends ON_MENUE_BUTTON_CLICK and then an analytics record. The slides send ON_SHAREMENUE_OPENED,
/// ON_SHAREMENUE_CLOSE and ON_SHAREMENUE_CLOSED; a tap that closes the menu sends RESET_MENUE first.
class ShareMenue : public Component {
public:
    explicit ShareMenue(Commander& commander);

    /// Picks the panel for a section. One without a panel of its own keeps the last.
    void setType(Section type);
    /// Picks the panel for a picture that is online.
    void setToSocialSharing();
    /// Picks the panel by what the submitted list says of this file, and puts the file's links into the model.
    void checkButtonStatus(const QString& currentfile);
    /// Offers the shop only if a product can print the picture on screen.
    void checkImageSizeForShop();
    /// Puts a new line into the banner: one about sharing, or one about the save.
    void swapText(bool share = false);

    /// The panel is settled when this returns. It waits for an open camera menu to leave.
    void open(bool cameraMenueIsOpen = false);
    /// ON_SHAREMENUE_CLOSED carries `thenReOpen`.
    void close(bool thenReOpen = false);
    bool isOpen() const { return _isOpen; }

    /// Of the current panel, with its foot behind the bar.
    double getCurrentHeight() const;

    /// For the main class: the camera menu has pushed this menu aside.
    bool reOpen = false;
    /// For the main class to apply and clear: the last sideways swipe beside the panel.
    std::optional<SwipeDirection> direction;

private:
    using ZeptaButtons = std::vector<Ref<ShareZeptaButton>>;

    void addCatcher();
    void addBanner();
    void addPanels();
    Ref<Node> newZeptaButton(const QString& text, const QString& buttonId, ZeptaButtons& group);
    Ref<ShareSocialComponent> newSocialRow(const QString& rowId);
    void setUpButton(PillButton& button);

    void showPanel(const Ref<SharePanel>& panel);
    void slideTo(double panelY, double bannerY, Seconds delay, Scheduler::Action onComplete);

    Commander& _commander;
    ApplicationVO& _appVO;
    double _closedY;
    bool _isOpen = false;

    Ref<Component> _successBox;
    Ref<QZTextMultiline> _successText;

    Ref<Container> _slider; ///< Holds the current panel.
    Ref<SharePanel> _beforeZEPTAShareContent;
    Ref<SharePanel> _galleryShareContent;
    Ref<SharePanel> _afterZEPTAShareContent;
    Ref<SharePanel> _usergalleryShareContent;
    Ref<ShareSocialComponent> _afterSocialComponent;
    ZeptaButtons _submitButtons;
    ZeptaButtons _shopButtons;
};

} // namespace zepta
