/*
 * Builds and runs the panel shown after a submission. Each create() throws away the old contents,
 * stacks a new column for the current appVO state, moves the overlay on top of its siblings and
 * slides it up from below the stage. Two buttons lead out: one slides the panel down through
 * close(), the other hides it at once through openPost(). Both end in onClosed(). The overlay
 * needs a parent before create() is called, since it is added to that parent again.
 */
#include "share/ShareOverlay.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/ShareMenueButton.h"
#include "events/ApplicationEvent.h"
#include "platform/device/Device.h"
#include "platform/device/Links.h"
#include "share/ThankYouMessage.h"
#include "shell/Commander.h"
#include "shell/FollowButtons.h"

namespace zepta {

ShareOverlay::ShareOverlay(Commander& commander) : _commander(commander), _appVO(commander.appVO())
{
    setVisible(false);
}

void ShareOverlay::create()
{
    // The artwork, texts and labels depend on appVO and on random picks, so nothing from an
    // earlier showing is reused.
    removeChildren();
    add<Box>(Config::APP_COLOR_GREY, _appVO.stageHeight, _appVO.stageHeight);
    const Ref<Node> column = newColumn();
    column->setY(half(_appVO.stageHeight - column->height()));
    addChild(column);

    parent()->addChild(shared_from_this());
    setY(_appVO.stageHeight);
    setVisible(true);
    // Undoes the lock that close() sets; without it the buttons of a second showing would stay
    // dead.
    setChildrenTouchable(true);
    slideTo(0, [this] { dispatch(ApplicationEvent::ON_OVERLAY_OPENED); });
}

Ref<Node> ShareOverlay::newColumn()
{
    const double w = _appVO.stageWidth;
    const double h = _appVO.stageHeight;
    Random& random = _commander.random();
    // Uses the same test as ThankYouMessage, so the label of the button and the words above it
    // agree.
    const QString proceed = ThankYouMessage::asksForConfirmation(_appVO) ? Config::ND_CONFIRMATION_PROCEED
                                                                         : random.pick(Config::ND_URL_ADDED_BTNTEXT);

    const auto column = make<Container>();
    const auto append = [&](double gap, const Ref<Node>& item) {
        // The column's height is read before the item joins it, so the gap counts from the foot of
        // the last item. With a column 200 high and a gap of 30, the next item starts at 230.
        item->setPosition(half(w - item->width()), std::floor(column->height() + gap));
        column->addChild(item);
    };
    append(0, densityArtwork("shareSuccessAsset", _appVO));
    append(h / 20, make<ThankYouMessage>(_appVO, random));
    append(h / 20, newButton(Config::ND_BTN_IMAGE_URL, [this] { openPost(); }));
    append(_appVO.yGap, newButton(proceed, [this] { close(); }));
    append(w / 20, make<QZTextMultiline>(Config::FOLLOW_US_TEXT, _appVO.fontSizeMiddle, Config::QZ_BLUE, w - w / 6));
    append(w / 40, newFollowIcons());
    return column;
}

Ref<Node> ShareOverlay::newButton(const QString& label, std::function<void()> action) const
{
    const auto button = make<ShareMenueButton>(label, "close", _appVO.stageHeight / 15, _appVO);
    wireButton(*button, std::move(action));
    return button;
}

Ref<Node> ShareOverlay::newFollowIcons() const
{
    const auto follow = [&links = _commander.device().links](const QString& network) {
        links.open(FollowButtons::pageOn(network));
    };
    return make<FollowButtons>(QStringList{"facebook", "tumblr", "pinterest", "twitter"}, _appVO.stageWidth / 20,
                               _appVO, follow);
}

void ShareOverlay::openPost()
{
    // The button can be tapped while the panel is still sliding up, so that slide ends before the
    // overlay is hidden.
    stopTweens();
    dispatch(ApplicationEvent::OPEN_WEBVIEW);
    onClosed();
}

void ShareOverlay::close()
{
    // Locks the buttons for the way down, so a second tap can neither restart the slide nor open
    // the post.
    setChildrenTouchable(false);
    dispatch(ApplicationEvent::ON_OVERLAY_CLOSE);
    slideTo(_appVO.stageHeight, [this] { onClosed(); });
}

void ShareOverlay::onClosed()
{
    dispatch(ApplicationEvent::ON_OVERLAY_CLOSED);
    setVisible(false);
}

void ShareOverlay::slideTo(double y, Scheduler::Action onComplete)
{
    tweenTo(_commander.scheduler(), {.y = y},
            {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = std::move(onComplete)});
}

} // namespace zepta
