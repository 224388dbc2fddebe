/*
 * Slides a panel of share and shop buttons up from the menu bar while a banner slides in at the
 * top. The panels are built once and swapped in a single slider: setType picks one by section, and
 * open may replace it after looking at the current file. Button presses leave as events that carry
 * the button. Opening and closing each end in an event sent when the slider has arrived.
 */
#include "share/ShareMenue.h"

#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "display/ShareMenueButton.h"
#include "display/ShareZeptaButton.h"
#include "events/ApplicationEvent.h"
#include "events/GoogleAnalyticsTrackEvent.h"
#include "platform/device/FileSystem.h"
#include "platform/scene/Centring.h"
#include "platform/time/Random.h"
#include "services/ProductFitting.h"
#include "services/ShopProductsManager.h"
#include "services/SubmittedImagesManager.h"
#include "share/SharePanel.h"
#include "share/ShareSocialComponent.h"
#include "share/ShareTarget.h"
#include "shell/Commander.h"
#include "shell/ImageSource.h"
#include "shell/Navigation.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr double BANNER_FONT_SIZE = 28;

// Works on a whole group, because the same button exists once in each panel that offers it.
void setState(const std::vector<Ref<ShareZeptaButton>>& buttons, const QString& label, bool enabled)
{
    for (const auto& button : buttons) {
        button->update(label);
        button->setTouchable(enabled);
        button->setChildrenTouchable(enabled);
        if (enabled)
            button->reset();
        else
            button->deactivate();
    }
}

} // namespace

ShareMenue::ShareMenue(Commander& commander)
    : _commander(commander), _appVO(commander.appVO()), _closedY(_appVO.stageHeight - _appVO.mainMenueHeight)
{
    addCatcher();
    addBanner();
    addPanels();
    // With a stage of 1000 and a bar of 100, the closed slider rests at 900 and the mask ends at
    // 901, so the panels are cut off where the bar begins.
    setMask(make<Box>(0, _appVO.stageWidth, _closedY + 1));
}

void ShareMenue::addCatcher()
{
    const auto decker = add<Box>(0, _appVO.stageWidth, _closedY, 0);
    decker->on(TouchEvent::TAP, [this] {
        // In these two sections a tap beside the menu leaves it open.
        if (_commander.isIn(Section::result) || _commander.isIn(Section::sharepurchase))
            return;
        dispatch(ApplicationEvent::RESET_MENUE);
        close();
    });
    decker->on(TouchEvent::SWIPE, [this](const TouchEvent& swipe) {
        // Vertical swipes leave the last sideways direction in place.
        if (swipe.direction == SwipeDirection::left || swipe.direction == SwipeDirection::right)
            direction = swipe.direction;
    });
}

void ShareMenue::addBanner()
{
    _successBox = add<Component>();
    const auto strip = _successBox->add<Box>(Config::APP_COLOR_WHITE, _appVO.stageWidth, _appVO.stageHeight / 12);
    _successText = _successBox->add<QZTextMultiline>("", BANNER_FONT_SIZE, Config::APP_COLOR_BLUE, _appVO.stageWidth,
                                                     TextAlign::center, TextStyle::light);
    // The text must be in place before its height is used to centre it.
    swapText();
    _successText->setY(half(strip->height() - _successText->height()));
}

void ShareMenue::addPanels()
{
    const double gap = _appVO.yGap;
    // Each call makes a new button and enters it in the group, so that setState reaches the copies
    // in all panels.
    const auto submitButton = [this] {
        return newZeptaButton(Config::TEXT_ZEPTA_BUTTON, idOf(ShareTarget::zepta), _submitButtons);
    };
    const auto shopButton = [this] {
        return newZeptaButton(Config::TEXT_SHOP_BUTTON, idOf(ShareTarget::shop), _shopButtons);
    };

    const auto beforeRow = newSocialRow("before");
    beforeRow->enableURLSharing(false);
    _beforeZEPTAShareContent = make<SharePanel>(_appVO);
    _beforeZEPTAShareContent->append(gap, submitButton());
    _beforeZEPTAShareContent->append(gap, shopButton());
    _beforeZEPTAShareContent->append(2 * gap, beforeRow);

    const auto moreOptions = make<ShareMenueButton>(Config::TEXT_MORE_SHARE_OPTIONS_BUTTON, idOf(ShareTarget::share),
                                                    _appVO.stageHeight / 15, _appVO);
    setUpButton(*moreOptions);
    const auto submit = submitButton();
    _galleryShareContent = make<SharePanel>(_appVO);
    // The button's side margin, set by setUpButton, is passed as the gap.
    _galleryShareContent->append(submit->x(), submit);
    _galleryShareContent->append(gap, moreOptions);

    // Kept as a member because its URL sharing is switched later, unlike that of the other rows.
    _afterSocialComponent = newSocialRow("after");
    _afterZEPTAShareContent = make<SharePanel>(_appVO);
    _afterZEPTAShareContent->append(gap, shopButton());
    _afterZEPTAShareContent->append(2 * gap, _afterSocialComponent);

    _usergalleryShareContent = make<SharePanel>(_appVO);
    _usergalleryShareContent->append(gap, shopButton());
    _usergalleryShareContent->append(gap, newSocialRow("usergallery"));

    _slider = add<Container>();
    _slider->setY(_closedY);
    // Gives the slider content, and so a height, before any type is set.
    _slider->addChild(_beforeZEPTAShareContent);
}

Ref<Node> ShareMenue::newZeptaButton(const QString& text, const QString& buttonId, ZeptaButtons& group)
{
    // The Ref is copied out of the vector, so it stays valid when the group grows.
    auto button = group.emplace_back(make<ShareZeptaButton>(text, buttonId, _appVO.stageHeight / 10, _appVO));
    setUpButton(*button);
    return button;
}

Ref<ShareSocialComponent> ShareMenue::newSocialRow(const QString& rowId)
{
    auto row = make<ShareSocialComponent>(rowId, _appVO, _commander.device());
    row->on(ApplicationEvent::ON_SOCIAL_BUTTON_CLICK,
            [this](Component& button) { dispatch(ApplicationEvent::ON_MENUE_BUTTON_CLICK, button); });
    row->relay(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT, *this);
    return row;
}

void ShareMenue::setUpButton(PillButton& button)
{
    button.setX(half(_appVO.stageWidth - button.barWidth()));
    // The callback holds a plain reference, so the button must live as long as its wiring.
    wireButton(button, [this, &button] {
        dispatch(ApplicationEvent::ON_MENUE_BUTTON_CLICK, button);
        dispatch(GoogleAnalyticsTrackEvent::TRACK_GOOGLE_ANALYTICS_EVENT,
                 GoogleAnalyticsTrackerObject::forClick("sharemenu", button.id));
    });
}

// Other sections keep both the panel and the banner as they are. For the result and the device
// gallery the choice is provisional, since open calls checkButtonStatus there.
void ShareMenue::setType(Section type)
{
    switch (type) {
    case Section::result:
        showPanel(_beforeZEPTAShareContent);
        break;
    case Section::devicegallery:
    case Section::share:
        showPanel(_afterZEPTAShareContent);
        _afterSocialComponent->enableURLSharing(false);
        break;
    case Section::usergallery:
    case Section::newsfeed:
        showPanel(_usergalleryShareContent);
        break;
    default:
        return;
    }
    _successBox->setVisible(false);
}

void ShareMenue::setToSocialSharing()
{
    showPanel(_afterZEPTAShareContent);
    _afterSocialComponent->enableURLSharing(true);
}

// Chooses by how far the file's submission has come. Not submitted: the submit button is active.
// Submitted but without an image address: the button is shown as done. With an image address: the
// panel with URL sharing appears.
void ShareMenue::checkButtonStatus(const QString& currentfile)
{
    const SubmittedImagesManager& submitted = _commander.submittedImagesManager();
    const QString name = fileNameOf(currentfile);
    // Stored before the choice below, which reads drupalImageFileURL.
    _appVO.drupalFileURL = submitted.getDrupalURL(name);
    _appVO.drupalImageFileURL = submitted.getDrupalImageURL(name);
    _appVO.drupalFileNID = submitted.getDrupalNID(name);

    if (!submitted.wasSubmitted(name)) {
        showPanel(_beforeZEPTAShareContent);
        setState(_submitButtons, Config::TEXT_ZEPTA_BUTTON, true);
    } else if (_appVO.drupalImageFileURL.isEmpty()) {
        showPanel(_commander.isIn(Section::devicegallery) ? _galleryShareContent : _beforeZEPTAShareContent);
        setState(_submitButtons, Config::TEXT_ZEPTA_BUTTON_DONE, false);
    } else {
        setToSocialSharing();
    }
    checkImageSizeForShop();
}

void ShareMenue::checkImageSizeForShop()
{
    ShopProductsManager& shop = _commander.shopManager();
    if (shop.products().empty()) {
        // Without products nothing can be fitted, so the buttons stay inactive until this runs
        // again with a filled list.
        setState(_shopButtons, Config::TEXT_SHOP_BUTTON_INACTIVE, false);
        shop.get();
        return;
    }
    const ImageSource* picture = _commander.controller().imageSource();
    // A section without a picture counts as not fitting; the null test comes first, so the sizes
    // are not read from it.
    const bool fits =
        picture &&
        !getFittingProducts(shop.products(), picture->getCurrentImageWidth(), picture->getCurrentImageHeight()).empty();
    setState(_shopButtons, fits ? Config::TEXT_SHOP_BUTTON : Config::TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS, fits);
}

void ShareMenue::swapText(bool share)
{
    _successText->setText(
        _commander.random().pick(share ? Config::TEXT_SAVE_SUCCESS_SHARE : Config::TEXT_SAVE_SUCCESS));
}

void ShareMenue::open(bool cameraMenueIsOpen)
{
    _isOpen = true;
    _slider->setChildrenTouchable(true);
    // Comes before the slide, because it may swap the panel and with it the height that sets the
    // target.
    if (_commander.isIn(Section::devicegallery) || _commander.isIn(Section::result))
        checkButtonStatus(_appVO.currentFile);
    else if (_commander.isIn(Section::usergallery))
        checkImageSizeForShop();

    // Both parts start from their closed places, even if an earlier slide stopped midway.
    _slider->setY(_closedY);
    _successBox->setY(-_successBox->height());
    // On a stage of 1000, a panel 380 high ends at 620. If the camera menu is open, the slide
    // waits for the length of one tween.
    slideTo(_appVO.stageHeight - getCurrentHeight(), 0, cameraMenueIsOpen ? Config::SHARE_MENUE_TWEEN_DURATION : 0s,
            [this] { dispatch(ApplicationEvent::ON_SHAREMENUE_OPENED); });
}

// ON_SHAREMENUE_CLOSE goes out before the movement and ON_SHAREMENUE_CLOSED after it, passing
// thenReOpen on to the listeners.
void ShareMenue::close(bool thenReOpen)
{
    dispatch(ApplicationEvent::ON_SHAREMENUE_CLOSE);
    _isOpen = false;
    // A tap beside the menu closes it without locking input.
    _slider->setChildrenTouchable(false);
    slideTo(_closedY, -_successBox->height(), 0s,
            [this, thenReOpen] { dispatch(ApplicationEvent::ON_SHAREMENUE_CLOSED, thenReOpen); });
}

double ShareMenue::getCurrentHeight() const
{
    return _slider->height();
}

// The panel taken out lives on in its member and can be shown again. The slider does not move;
// only open works out a new position.
void ShareMenue::showPanel(const Ref<SharePanel>& panel)
{
    _slider->removeChildren();
    _slider->addChild(panel);
}

void ShareMenue::slideTo(double panelY, double bannerY, Seconds delay, Scheduler::Action onComplete)
{
    Timing timing{.duration = Config::SHARE_MENUE_TWEEN_DURATION, .delay = delay};
    // The banner gets its copy of the timing before onComplete is filled in, so the callback runs
    // once, for the slider, and not for the banner as well.
    _successBox->tweenTo(_commander.scheduler(), {.y = bannerY}, timing);
    timing.onComplete = std::move(onComplete);
    _slider->tweenTo(_commander.scheduler(), {.y = panelY}, std::move(timing));
}

} // namespace zepta
