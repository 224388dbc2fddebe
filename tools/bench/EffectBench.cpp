// How long the shapes take: each on its own, and all together against their budget.

#include "../render/Renderer.h"
#include "Measuring.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace zepta {
namespace {

constexpr double previewWidth = 1080;

void renderShape(const EffectRow& shape, const Node& picture)
{
    benchmark::DoNotOptimize(Renderer().render(findEffect(shape.className), picture));
}

std::vector<double> shapeTimes(const Node& picture)
{
    std::vector<double> times;
    for (const EffectRow& shape : effectRegistry())
        times.push_back(timeOf([&] { renderShape(shape, picture); }));
    return times;
}

void shapeAtFullSize(benchmark::State& state)
{
    const EffectRow& shape = effectRegistry()[state.range()];
    const Bitmap photo(fullPhoto());
    for ([[maybe_unused]] auto _ : state)
        renderShape(shape, photo);
    state.SetLabel(shape.name.toStdString());
}
BENCHMARK(shapeAtFullSize)->DenseRange(0, 39)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

/// The limits: median_vs_jpeg 2.5, slowest_vs_jpeg 5, four_times_the_pixels 4.5, preview_median_ms 16.
void shapeBudget(benchmark::State& state)
{
    const Bitmap photo(fullPhoto());
    const Bitmap quarter(grainyPhoto(fullSize / 2));
    Bitmap preview(fullPhoto());
    preview.fitWidth(previewWidth);

    for ([[maybe_unused]] auto _ : state) {
        const double jpeg = jpegTime();
        const std::vector<double> full = shapeTimes(photo);
        state.counters["jpeg_ms"] = jpeg;
        state.counters["median_vs_jpeg"] = median(full) / jpeg;
        state.counters["slowest_vs_jpeg"] = std::ranges::max(full) / jpeg;
        state.counters["four_times_the_pixels"] = median(full) / median(shapeTimes(quarter));
        state.counters["preview_median_ms"] = median(shapeTimes(preview));
    }
}
BENCHMARK(shapeBudget)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
