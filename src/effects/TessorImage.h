#pragma once

#include "effects/AbstractEffect.h"

namespace zepta {

/// One render: a source picture, the effect that is applied to it and the flattened result.
///
/// When `imageBitmapData` is ready it sends `ApplicationEvent::EFFECTS_APPLIED` with the effect's colours; for every
/// shape of the registry that happens before `manipulate` returns.
class TessorImage : public Container {
public:
    /// Draws the container, at the size that it is scaled to, into the source picture.
    TessorImage(const Node& pImageContainer, QByteArray pByteArray, EffectClass pClass, const EffectContext& context);

    /// Applies the effect; once for each holder. A preview passes no colours, the full-size render those of its
    /// preview.
    void manipulate(double previewY = 0, const std::optional<EffectColorVO>& color = {});
    /// Lets go of the effect's layers and of the result.
    void destroy();

    int imageNativeWidth() const { return _nativeSize.width(); }
    int imageNativeHeight() const { return _nativeSize.height(); }
    const QByteArray& imageByteArray() const { return _imageByteArray; }
    const Ref<AbstractEffect>& manipulation() const { return _manipulation; }
    /// Opaque and of the native size; null until the effect is complete.
    const QImage& imageBitmapData() const { return _imageBitmapData; }

    /// The canvas, however far the layers reach past it.
    QRectF localBounds() const override { return {{}, _nativeSize}; }

private:
    void onEffectsApplied(const EffectColorVO* color);

    QSize _nativeSize;
    QByteArray _imageByteArray;
    EffectClass _class;
    EffectContext _context;
    Ref<Bitmap> _original;
    Ref<AbstractEffect> _manipulation;
    Handle _completion;
    QImage _imageBitmapData;
};

} // namespace zepta
