// How long the shapes take: each on its own, and all together against their budget.

#include "../render/Renderer.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

#include <benchmark/benchmark.h>

namespace zepta {
namespace {

constexpr QSize fullSize{3024, 4032};
constexpr double previewWidth = 1080;

/// Gradients under a light grain, which the JPEG encoder finds about as hard as a camera's picture.
QImage grainyPhoto(QSize size)
{
    Random random(1);
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = random.below(12);
            row[x] = qRgb(240 * x / size.width() + grain, 240 * y / size.height() + grain, (x + y) / 8 % 240 + grain);
        }
    }
    return photo;
}

const QImage& fullPhoto()
{
    static const QImage photo = grainyPhoto(fullSize);
    return photo;
}

void renderShape(const EffectRow& shape, const Node& picture)
{
    benchmark::DoNotOptimize(Renderer().render(findEffect(shape.className), picture));
}

/// The best of a few runs, in milliseconds.
double timeOf(const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    auto best = Clock::duration::max();
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

/// The times of all shapes, the fastest first.
std::vector<double> shapeTimes(const Node& picture)
{
    std::vector<double> times;
    for (const EffectRow& shape : effectRegistry())
        times.push_back(timeOf([&] { renderShape(shape, picture); }));
    std::ranges::sort(times);
    return times;
}

double median(const std::vector<double>& sorted)
{
    return sorted[sorted.size() / 2];
}

void shapeAtFullSize(benchmark::State& state)
{
    const EffectRow& shape = effectRegistry()[state.range()];
    const Bitmap photo(fullPhoto());
    for ([[maybe_unused]] auto _ : state)
        renderShape(shape, photo);
    state.SetLabel(shape.name.toStdString());
}
BENCHMARK(shapeAtFullSize)->DenseRange(0, 39)->Iterations(3)->UseRealTime();

/// The limits: median_vs_jpeg 2.5, slowest_vs_jpeg 5, four_times_the_pixels 4.5, preview_median_ms 16.
void shapeBudget(benchmark::State& state)
{
    const Bitmap photo(fullPhoto());
    const Bitmap quarter(grainyPhoto(fullSize / 2));
    Bitmap preview(fullPhoto());
    preview.fitWidth(previewWidth);

    for ([[maybe_unused]] auto _ : state) {
        const double jpeg = timeOf([] { encodeJpeg(fullPhoto(), Config::JPG_ENCODER_QUALITY); });
        const std::vector<double> full = shapeTimes(photo);
        state.counters["jpeg_ms"] = jpeg;
        state.counters["median_vs_jpeg"] = median(full) / jpeg;
        state.counters["slowest_vs_jpeg"] = full.back() / jpeg;
        state.counters["four_times_the_pixels"] = median(full) / median(shapeTimes(quarter));
        state.counters["preview_median_ms"] = median(shapeTimes(preview));
    }
}
BENCHMARK(shapeBudget)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
