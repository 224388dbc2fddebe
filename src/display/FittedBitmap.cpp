#include "display/FittedBitmap.h"

#include "platform/scene/Centring.h"
#include "vo/ApplicationVO.h"

namespace zepta {
namespace {

/// From this ratio of height to width on, a picture is shrunk by its height alone.
constexpr double PORTRAIT_RATIO = 1.1;
constexpr double SHRUNK_WIDTH_SHARE = 0.9;
constexpr double TOP_MARGIN_SHARE = 0.05;

} // namespace

FittedBitmap::FittedBitmap(QImage picture, const ApplicationVO& appVO, Scheduler& scheduler)
    : Bitmap(std::move(picture)), _scheduler(scheduler),
      _area(appVO.stageWidth, appVO.stageHeight - appVO.mainMenueHeight),
      _topMargin(appVO.stageHeight * TOP_MARGIN_SHARE),
      _nativeScale(std::min(_area.width() / image().width(), _area.height() / image().height())),
      _nativeX(half(_area.width() - image().width() * _nativeScale)),
      _nativeY(half(_area.height() - image().height() * _nativeScale))
{
    setScale(_nativeScale);
    setPosition(_nativeX, _nativeY);
}

void FittedBitmap::shrink(double menuHeight)
{
    shrink(menuHeight, _topMargin);
}

void FittedBitmap::shrink(double menuHeight, double slack)
{
    // Taken from the pixels, not from the size on screen, which may be in the middle of an earlier move.
    const QSizeF size = image().size();
    const double room = _area.height() - menuHeight + slack;
    const double byWidth = _area.width() * SHRUNK_WIDTH_SHARE / size.width();
    const bool byHeight = size.height() / size.width() >= PORTRAIT_RATIO || room < size.height() * byWidth + _topMargin;
    const double scale = byHeight ? room / size.height() : byWidth;
    moveTo(half(_area.width() - size.width() * scale), _topMargin, scale);
}

void FittedBitmap::reset()
{
    moveTo(_nativeX, _nativeY, _nativeScale);
}

void FittedBitmap::moveTo(double x, double y, double scale)
{
    tweenTo(_scheduler, {.x = x, .y = y, .scaleX = scale, .scaleY = scale},
            {.duration = Config::SHRINK_TWEEN_DURATION});
}

} // namespace zepta
