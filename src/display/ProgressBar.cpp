/*
 * Shows a job's progress as the frame of a clip, with the job's name below it. The usual path is
 * reset, then update with growing fractions, then hide; display brings the view back without
 * touching the step. The current frame is the one record of progress, and percent reads it back.
 * For jobs outside the shop, update itself changes the name to that of processing when the last
 * step is reached.
 */
#include "display/ProgressBar.h"

#include "display/Artwork.h"
#include "display/Box.h"
#include "display/QZTextMultiline.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {

namespace {

constexpr int steps = 100;

const QString& textOf(ProgressType type)
{
    // The type's number is the index here, so the texts have to stand in the order of
    // ProgressType. A number past the end makes at() throw.
    static const std::array texts{
        &Config::TEXT_PROGRESS_BAR,           &Config::TEXT_PROGRESS_BAR_POST, &Config::TEXT_PROGRESS_BAR_PROCESS,
        &Config::TEXT_PROGRESS_BAR_SHOP_INIT, &Config::TEXT_PROGRESS_BAR_SHOP, &Config::TEXT_PROGRESS_PRODUCT,
    };
    return *texts.at(static_cast<std::size_t>(type));
}

} // namespace

ProgressBar::ProgressBar(const ApplicationVO& appVO, Scheduler& scheduler, double height)
    : _scheduler(scheduler), _artwork(densityArtwork("progressBar", appVO)), _asset(_artwork->part("dpi.asset"))
{
    setVisible(false);
    setTouchable(false);
    add<Box>(Config::APP_COLOR_GREY, appVO.stageWidth, height);

    _artwork->fitWidth(appVO.stageWidth / 5);
    _artwork->setPosition(half(appVO.stageWidth - _artwork->width()), half(appVO.stageHeight - _artwork->height()));
    addChild(_artwork);

    _status = add<QZTextMultiline>(Config::TEXT_PROGRESS_BAR, appVO.fontSizeMiddle, Config::QZ_BLUE, appVO.stageWidth,
                                   TextAlign::center, TextStyle::light);
    _status->setY(_artwork->y() + _artwork->part("dpi.bg")->height() * _artwork->scaleY() + appVO.stageHeight / 40);
}

void ProgressBar::display()
{
    // A fade-out that is still running would take the view away again.
    stopTweens();
    setAlpha(1);
    setVisible(true);
}

void ProgressBar::hide()
{
    const auto onHidden = [this] {
        setVisible(false);
        setAlpha(1);
    };
    tweenTo(_scheduler, {.alpha = 0}, {.duration = Config::DEFAULT_TWEEN_DURATION, .onComplete = onHidden});
    dispatch(ApplicationEvent::PROGRESS_BAR_HIDDEN);
}

void ProgressBar::reset()
{
    setType(ProgressType::upload);
    _asset->gotoFrame(1);
    // The graphic alone fades in; the grey screen behind it is there at once through display().
    _artwork->setAlpha(0);
    _artwork->tweenTo(_scheduler, {.alpha = 1}, {.duration = Config::DEFAULT_TWEEN_DURATION});
    display();
}

void ProgressBar::setType(ProgressType type)
{
    using enum ProgressType;
    // Marks the shop's jobs, whose name has to stay when update reaches the last step.
    _shopLoading = type == load_shop_init || type == load_shop || type == sending_product;
    _status->setText(textOf(type));
}

void ProgressBar::update(double fraction)
{
    // Rounds up and keeps to the clip's frames: 0 gives 1, 0.424 gives 43, and 0.995 already gives
    // 100.
    const int frame = std::clamp(toInteger(std::ceil(fraction * steps)), 1, steps);
    if (frame == steps && !_processShown && !_shopLoading) {
        setType(ProgressType::process);
        _processShown = true;
    }
    _asset->gotoFrame(frame);
}

int ProgressBar::percent() const
{
    return _asset->currentFrame();
}

} // namespace zepta
