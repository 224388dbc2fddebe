#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Picture.h"

namespace zepta {

/// Shows a picture with its top left corner at the origin. Smoothing is on unless turned off.
class Bitmap : public Node {
public:
    explicit Bitmap(QImage image = {});

    /// A new, unplaced bitmap on the same pixels.
    Ref<Bitmap> view() const;

    const QImage& image() const { return _picture->image(); }
    void setImage(QImage image);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

    QRectF localBounds() const override { return image().rect(); }
    void draw(Canvas& canvas) const override;

private:
    bool covers(QPointF point) const override { return localBounds().contains(point); }

    std::shared_ptr<const Picture> _picture;
    bool _smoothing = true;
};

} // namespace zepta
