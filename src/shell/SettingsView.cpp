/*
 * Moves a settings panel between a closed place above the view and an open one at y 0. A drag on
 * the bottom bar keeps the panel under the finger; its release picks open or closed and hands over
 * to the same slide that openUp uses. _isOpen changes only when a slide has run out, just before
 * the matching event goes out, so during a movement it still holds the old state. The content is
 * no child of the moving holder; it is uncovered by a mask that is.
 */
#include "shell/SettingsView.h"

#include "display/Box.h"
#include "display/QZText.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "shell/Commander.h"
#include "shell/SettingsContent.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

double grabberHeight(const ApplicationVO& appVO)
{
    return appVO.stageHeight / 15;
}

} // namespace

// _closedY is negative: the panel's height, turned upwards. With a stage of 1500 and a menu of 100
// it is -1400, so the closed panel's bottom edge lies at y 0.
SettingsView::SettingsView(Commander& commander)
    : _commander(commander), _closedY(commander.appVO().mainMenueHeight - commander.appVO().stageHeight)
{
    const ApplicationVO& appVO = commander.appVO();
    _touchCatcher = add<Box>(0, appVO.stageWidth, appVO.stageHeight, 0);
    _touchCatcher->setVisible(false);

    _holder = add<Component>();
    _holder->setY(_closedY);
    _holder->add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, -_closedY);
    addGrabber();

    // The content stands still; only its mask comes down with the panel.
    const double contentHeight = -_closedY - grabberHeight(appVO);
    // With the same numbers the bar takes 1500 / 15 = 100, which leaves 1300 of the 1400 for the
    // content.
    _content = add<SettingsContent>(appVO, commander.device(), contentHeight);
    _content->setMask(_holder->add<Box>(0, appVO.stageWidth, contentHeight));
    addOverlay();
}

void SettingsView::addGrabber()
{
    const ApplicationVO& appVO = _commander.appVO();
    const double height = grabberHeight(appVO);
    const auto grabber = _holder->add<Box>(Config::SETTINGS_GRABBER_COLOR, appVO.stageWidth, height);
    grabber->setY(-_closedY - height);
    const auto label = grabber->add<QZText>("CLOSE", appVO.fontSizeMiddle, Config::APP_COLOR_WHITE, TextAlign::center,
                                            TextStyle::light);
    label->setPosition((appVO.stageWidth - label->width()) / 2, (height - label->height()) / 2);
    // The bar answers to a drag only, and the arrows tell which way.
    const double arrow = appVO.fontSizeMiddle / 4.0;
    // y grows downwards, so the corner at -arrow is the tip and the arrows point up.
    const QPolygonF corners{{{0, -arrow}, {1.5 * arrow, arrow}, {-1.5 * arrow, arrow}}};
    for (const double x : {label->x() - 4 * arrow, label->x() + label->width() + 4 * arrow})
        grabber->addChild(Shape::polygon(corners.translated(x, height / 2), Config::APP_COLOR_WHITE));
    grabber->on(TouchEvent::PRESS, [this] { startDrag(); });
}

void SettingsView::addOverlay()
{
    const double side = _commander.appVO().stageHeight;
    const auto overlay = add<Box>(Config::SETTINGS_BACKGROUND_COLOR, side, side);
    overlay->setVisible(false);
    _content->on(ApplicationEvent::SHOW_SETTINGS_OVERLAY, [overlay] { overlay->setVisible(true); });
    _content->on(ApplicationEvent::HIDE_SETTINGS_OVERLAY, [overlay] { overlay->setVisible(false); });
    _content->relay(ApplicationEvent::SHOW_OVERLAY, *this);
}

void SettingsView::openUp()
{
    slide(true);
}

void SettingsView::updateContent()
{
    _content->updateContent();
}

void SettingsView::startDrag()
{
    // The catcher shows from the start of a drag until the panel has settled.
    if (!_isOpen || _touchCatcher->visible())
        return;
    _touchCatcher->setVisible(true);

    Stage& stage = _commander.stage();
    // The panel's bottom edge goes to the finger: at a pointer y of 1000 the holder stands at
    // -1400 + 1000 = -400. The clamp keeps it between closed and open.
    const auto followFinger = [this, &stage] {
        _holder->setY(std::clamp(_closedY + stage.pointerPosition().y(), _closedY, 0.0));
    };
    _drag += _commander.scheduler().everyFrame(followFinger);
    // The finger is followed once more on release, so that stopDrag does not judge by the place of
    // the last frame.
    _drag += stage.listen(TouchEvent::RELEASE, [this, followFinger] {
        followFinger();
        stopDrag();
    });
}

void SettingsView::stopDrag()
{
    _drag.clear();
    // A push of a quarter of the way closes the panel: of -1400 the limit is -350, so -300 slides
    // back open and -400 goes on to closed.
    slide(_holder->y() > _closedY / 4);
}

void SettingsView::slide(bool open)
{
    const double target = open ? 0 : _closedY;
    // From -350 to -1400 is 0.75 of the way and takes 0.75 of the full time.
    const double share = std::abs((target - _holder->y()) / _closedY);
    _holder->tweenTo(
        _commander.scheduler(), {.y = target},
        {.duration = share * Config::SETTINGS_OPEN_SPEED, .onComplete = [this, open] { comeToRest(open); }});
}

void SettingsView::comeToRest(bool open)
{
    _touchCatcher->setVisible(false);
    _isOpen = open;
    dispatch(open ? ApplicationEvent::ON_SETTINGS_OPENED : ApplicationEvent::ON_SETTINGS_CLOSED);
}

} // namespace zepta
