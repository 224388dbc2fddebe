#include "platform/render/Compositor.h"

#include "platform/render/BandPainter.h"
#include "platform/render/HugePages.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace zepta {

namespace {

using namespace compositing;

/// Few enough rows for a band and its scratch space to stay in the cache.
constexpr int bandHeight = 16;
/// Less work than this is done before another thread has started.
constexpr qsizetype pixelsPerThread = 60'000;

void paintInBands(const Layer& root, QImage& target, const RenderOptions& options)
{
    auto* pixels = reinterpret_cast<QRgb*>(target.bits());
    const std::ptrdiff_t stride = target.bytesPerLine() / std::ptrdiff_t{sizeof(QRgb)};
    const QRect all = target.rect();

    std::atomic<int> nextTop = 0;
    const auto work = [&] {
        BandPainter painter;
        for (int top; (top = nextTop.fetch_add(bandHeight)) < all.height();) {
            const QRect band = QRect(0, top, all.width(), bandHeight) & all;
            painter.paint(root, band, pixels + top * stride, stride, qPremultiply(options.ground));
        }
    };

    const int cores = options.threads > 0 ? options.threads : QThread::idealThreadCount();
    const auto threads = std::min<qsizetype>(cores, stride * all.height() / pixelsPerThread);
    std::vector<std::jthread> helpers;
    for (qsizetype i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
}

/// The picture that the layer consists of, if it shows one unchanged and nothing else.
const QImage* solePicture(const Layer& layer)
{
    if (layer.mask || !layer.colors.empty() || layer.alpha < 1 || layer.blendMode != BlendMode::normal)
        return nullptr;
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
