/*
 * Draws a node by turning it into a tree of layers and painting that in bands of rows on the
 * shared workers. The threads share the tree read-only, each has its own painter, and the bands do
 * not overlap, so painting takes no lock here. Before it paints, rasterize() checks whether an
 * existing picture already is the result.
 */
#include "platform/render/Compositor.h"

#include "platform/render/BandPainter.h"
#include "platform/render/HugePages.h"
#include "platform/render/Workers.h"

namespace zepta {

namespace {

using namespace compositing;

/// Few enough rows for a band and its scratch space to stay in the cache.
constexpr int bandHeight = 16;
/// Less work than this is done before another thread has woken up.
constexpr qsizetype pixelsPerThread = 60'000;

void paintInBands(const Layer& root, QImage& target, const RenderOptions& options)
{
    auto* pixels = reinterpret_cast<QRgb*>(target.bits());
    const std::ptrdiff_t stride = target.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    const QRect all = target.rect();
    // A picture of 300 by 200 pixels is worth one thread, one of 1920 by 1080 is worth 34. The
    // option can lower this number but not raise it.
    const auto worthWaking = static_cast<int>(stride * all.height() / pixelsPerThread);
    const int threads = options.threads > 0 ? std::min(options.threads, worthWaking) : worthWaking;

    Workers::shared().run((all.height() + bandHeight - 1) / bandHeight, threads - 1, [&](int index) {
        thread_local BandPainter painter;
        // The number of bands is rounded up, and the last band is cut to the picture: 1080 rows
        // make 68 bands, the last with 8 rows.
        const QRect band = QRect(0, index * bandHeight, all.width(), bandHeight) & all;
        painter.paint(root, band, pixels + band.top() * stride, stride, qPremultiply(options.ground));
    });
}

/// The picture that the layer consists of, if it shows one unchanged and nothing else.
const QImage* solePicture(const Layer& layer)
{
    if (layer.mask || !layer.colors.empty() || layer.alpha < 1 || layer.blendMode != BlendMode::normal)
        return nullptr;
    // A group with exactly one child passes the question on, so each level on the way down must
    // leave the pixels unchanged.
    if (!layer.fill)
        return layer.children.size() == 1 ? solePicture(layer.children.front()) : nullptr;
    const auto* sampler = std::get_if<Sampler>(&layer.fill->paint);
    return sampler && sampler->isOneToOne() ? &sampler->image() : nullptr;
}

} // namespace

void render(const Node& node, QImage& target, const RenderOptions& options)
{
    paintInBands(Layer::of(node, options.transform, target.rect()), target, options);
}

QImage rasterize(const Node& node, QSize size, const RenderOptions& options)
{
    const Layer root = Layer::of(node, options.transform, QRect({}, size));
    const QImage* picture = solePicture(root);
    // A picture with an alpha channel can stand for the result only over a fully transparent
    // ground; over another one it has to be blended.
    if (picture && picture->size() == size && (!picture->hasAlphaChannel() || qAlpha(options.ground) == 0))
        return *picture;

    QImage target(size, qAlpha(options.ground) == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (target.isNull())
        return target;
    preferHugePages(target);
    paintInBands(root, target, options);
    return target;
}

} // namespace zepta
