#pragma once

#include "platform/scene/Container.h"
#include "shell/Navigation.h"

#include <map>

namespace zepta {

class AbstractContent;
class CameraContent;
class CameraRemixContent;
class CameraRollContent;
class CheckoutContent;
class DeviceGalleryContent;
class ErrorContent;
class FinalZEPTA;
class HomeContent;
class IntroContent;
class NewsfeedContent;
struct OutreachResult;
class ResultContent;
class ShareContent;
class SharePurchaseContent;
class ShopContent;
class TumblrContent;
class UsergalleryContent;
class WebViewContent;

/// The navigation: owns one object of each section, moves between them under the input lock, and relays a few calls
/// to the one on screen.
///
/// When a change is asked for while another runs, the latest target wins.
class MainController : public EventSource, public Navigation {
public:
    MainController(FinalZEPTA& commander, Container& container) : _commander(commander), _container(container) {}

    /// Creates the sections.
    void init();
    void changeSection(Section section);

    std::optional<Section> currentsection() const override { return _currentsection; }
    std::optional<Section> previoussection() const override { return _previoussection; }
    bool isChangingSection() const override { return _phase != Phase::shown; }
    /// A change keeps input locked to its end, whatever else finishes meanwhile; only the very first one does not.
    bool holdsLock() const { return isChangingSection() && (_phase != Phase::entering || _previoussection); }
    const ImageSource* imageSource() const override;
    /// The section on screen; there is one from the end of start-up on.
    AbstractContent& currentsectionContent() const { return *_sections.at(_currentsection.value()); }

    void onSectionLayout() override;
    void onSectionDisplay() override;
    void onSectionRemove() override;

    // Each of these does nothing unless its section is on screen.
    void hideCameraInfoText();
    void hideCameraRollInfoText();
    void generateImage();
    void discardImage(bool redoEffect = false);
    void hideWebView();

    void changeEffect(bool redoEffect = false);

    /// Tells the main class how a share ended: ON_FB_REQUEST_RESPONSE for an answered Facebook request, HIDE_OVERLAY
    /// for every other end. A login or logout ends nothing.
    void onOutreachEvent(const OutreachResult& result);

    Ref<IntroContent> introContent;
    Ref<TumblrContent> tumblrContent;
    Ref<UsergalleryContent> usergalleryContent;
    Ref<NewsfeedContent> newsfeedContent;
    Ref<HomeContent> homeContent;
    Ref<CameraContent> cameraContent;
    Ref<CameraRollContent> cameraRollContent;
    Ref<CameraRemixContent> cameraRemixContent;
    Ref<ShareContent> shareContent;
    Ref<ErrorContent> errorContent;
    Ref<ResultContent> resultContent;
    Ref<DeviceGalleryContent> devicegalleryContent;
    Ref<WebViewContent> webviewContent;
    Ref<ShopContent> shopContent;
    Ref<CheckoutContent> checkoutContent;
    Ref<SharePurchaseContent> sharepurchaseContent;

private:
    enum class Phase : std::uint8_t { shown, closingMenues, leaving, entering };

    template <class Content>
    void create(Section section, Ref<Content>& content);
    void takeShopImage();
    void moveToSection();
    void layoutSection();

    FinalZEPTA& _commander;
    Container& _container;
    std::map<Section, AbstractContent*> _sections;
    std::optional<Section> _currentsection;
    std::optional<Section> _previoussection;
    Section _upcomingsection = Section::home;
    Phase _phase = Phase::shown;
    Handle _delayedMove;
};

} // namespace zepta
