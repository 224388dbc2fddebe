#pragma once

#include "effects/Layer.h"
#include "vo/EffectColorVO.h"

namespace zepta {

class AbstractEffect;
class Bitmap;
class Random;

inline constexpr QRgb black = 0x000000;
inline constexpr QRgb white = 0xFFFFFF;

/// The toolkit with which an effect stacks its layers, the first at the bottom, on a canvas of `w` by `h` pixels.
class Stack {
public:
    Stack(AbstractEffect& effect, Ref<Bitmap> original, double width, double height,
          std::optional<EffectColorVO> lastUsedColor = {});

    const double w;
    const double h;

    bool isSquare() const { return w == h; }

    // These go on top of the stack.

    /// The source bitmap itself.
    Layer source();
    /// A new view of the photo's pixels, in place and free of whatever was done to the source.
    Layer copy();
    /// A new instance of a drawing, sized and placed like `drawing`.
    Layer overlay(const Layer& drawing) { return add(twin(drawing)); }
    Layer add(const Layer& layer) { return add(layer.node()); }
    Layer add(const Ref<Node>& node);

    // These are not drawn until they are added; their use is to be masks and to be measured.

    /// A new instance of artwork/<name>.svg at its natural size.
    Layer artwork(const QString& name);
    /// A new instance of a drawing, sized and placed like `drawing`, with none of its other settings.
    Layer twin(const Layer& drawing);
    Layer box(double x, double y, double width, double height, QRgb color = black);
    Layer frame(QRgb color = black) { return box(0, 0, w, h, color); }
    Layer leftHalf() { return box(0, 0, w / 2, h); }
    Layer rightHalf() { return box(w / 2, 0, w / 2, h); }
    /// The quarter of the canvas in this column and row, each 0 or 1.
    Layer quarter(int column, int row) { return box(column * w / 2, row * h / 2, w / 2, h / 2); }
    Layer disc(double x, double y, double radius, QRgb color = black);
    /// Gathers layers, the first at the bottom, taking them from wherever they were.
    Layer group(const std::vector<Layer>& members);
    /// A group of `count` rows, `pitch` apart from the top left corner down, that repeat the drawings in turn.
    Layer column(double count, double pitch, const std::vector<Layer>& drawings);
    /// A centred column of a drawing, its rows a third of their height apart, one row short of filling the canvas.
    Layer spacedRows(const Layer& drawing);
    Layer place(const Ref<Node>& node);

    /// The effect itself: its settings act on the finished composite.
    Layer whole();

    /// A preview draws this colour by chance and reports it; the full-size render is given the preview's.
    QRgb carriedColor(QRgb EffectColorVO::*slot = &EffectColorVO::myColor1);
    Random& random();

private:
    AbstractEffect& _effect;
    Ref<Bitmap> _original;
    std::optional<EffectColorVO> _lastUsedColor;
    /// An unseen child of the effect, which keeps the masks in place for as long as it lives.
    Ref<Container> _backstage;
};

} // namespace zepta
