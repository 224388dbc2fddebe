/*
 * Draws a shared picture: `view` gives the same one to a second node, while `setImage` swaps the
 * pointer and not the pixels, so other views keep the old image.
 */
#include "platform/scene/Bitmap.h"

#include "platform/scene/Canvas.h"

namespace zepta {

Bitmap::Bitmap(QImage image) : _picture(std::make_shared<Picture>(std::move(image))) {}

Ref<Bitmap> Bitmap::view() const
{
    auto other = make<Bitmap>();
    other->_picture = _picture;
    return other;
}

void Bitmap::setImage(QImage image)
{
    _picture = std::make_shared<Picture>(std::move(image));
    invalidate();
}

void Bitmap::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    invalidate();
}

void Bitmap::draw(Canvas& canvas) const
{
    canvas.paste(*_picture, _smoothing);
}

} // namespace zepta
