#include "effects/TessorImage.h"

#include "platform/render/Compositor.h"

namespace zepta {
namespace {

/// Cuts to whole pixels, but neither to none nor for the rounding error of a scale factor.
int wholePixels(double extent)
{
    constexpr double tolerance = 1e-6;
    return std::max(1, static_cast<int>(extent + tolerance));
}

} // namespace

TessorImage::TessorImage(const Node& pImageContainer, QByteArray pByteArray, EffectClass pClass,
                         const EffectContext& context)
    : _nativeSize(wholePixels(pImageContainer.width()), wholePixels(pImageContainer.height())),
      _imageByteArray(std::move(pByteArray)), _class(pClass), _context(context)
{
    const auto scale = QTransform::fromScale(pImageContainer.scaleX(), pImageContainer.scaleY());
    _original = make<Bitmap>(rasterize(pImageContainer, _nativeSize, {.transform = scale}));
}

void TessorImage::manipulate(double previewY, const std::optional<EffectColorVO>& color)
{
    // Without memory for the source there is nothing to lay out, and the result stays null.
    if (_original->image().isNull())
        return;
    _manipulation = _class(_context);
    _completion = _manipulation->listen(ApplicationEvent::EFFECTS_APPLIED,
                                        [this](const EffectColorVO* used) { onEffectsApplied(used); });
    _manipulation->apply(_original, imageNativeWidth(), imageNativeHeight(), _imageByteArray, previewY, color);
}

void TessorImage::onEffectsApplied(const EffectColorVO* color)
{
    addChild(_manipulation);
    setVisible(true);
    _imageBitmapData = rasterize(*this, _nativeSize, {.ground = opaqueWhite});
    dispatch(ApplicationEvent::EFFECTS_APPLIED, color);
}

void TessorImage::destroy()
{
    _completion.cancel();
    if (_manipulation)
        _manipulation->destroy();
    removeChildren();
    _imageBitmapData = {};
}

} // namespace zepta
