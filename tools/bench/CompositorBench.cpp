// The compositor against its budget.

#include "Measuring.h"
#include "display/Box.h"
#include "display/Circle.h"
#include "display/QZTextMultiline.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"

#include <benchmark/benchmark.h>

namespace zepta {
namespace {

/// Four masked, colour-adjusted copies over a photo. The limit: vs_jpeg 1.5.
void fourLayerStack(benchmark::State& state)
{
    const double w = fullSize.width();
    const double h = fullSize.height();
    Container stack;
    const auto photo = stack.add<Bitmap>(fullPhoto());
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const auto copy = photo->view();
        copy->setScaleX(right ? -1 : 1);
        copy->setX(right ? w : 0);
        copy->setColorMatrix({.saturation = 0.4 * i + 0.1, .contrast = 1.2});
        copy->setTint(0x000000, 0.3);
        const auto mask = i < 2 ? Ref<Node>(make<Box>(0, w / 2, h)) : make<Circle>(0, 0.45 * w);
        mask->setPosition(i < 2 ? i * w / 2 : w / 2, i < 2 ? 0 : (i - 1) * h / 3);
        copy->setMask(mask);
        stack.addChild(copy);
    }

    for ([[maybe_unused]] auto _ : state) {
        const double time = timeOf([&] { rasterize(stack, fullSize, {.ground = opaqueWhite}); });
        state.counters["render_ms"] = time;
        state.counters["vs_jpeg"] = time / jpegTime();
    }
}
BENCHMARK(fourLayerStack)->Iterations(1)->UseRealTime();

/// The frames of a screen that fades as one group. The limit: median_ms 8.
void fullScreenFade(benchmark::State& state)
{
    QImage screen(1080, 1920, QImage::Format_RGB32);
    Container stage;
    const auto section = stage.add<Component>();
    section->add<Box>(0xDEDEDE, screen.width(), screen.height());
    section->add<Bitmap>(grainyPhoto({1080, 1440}));
    section->add<QZTextMultiline>(QString("A FEW LINES OF TEXT. ").repeated(6), 45, 0x0041AA, 1080)->setY(1500);

    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        section->setAlpha(static_cast<double>(times.size() + 1) / static_cast<double>(state.max_iterations + 1));
        const auto frame = [&] { render(stage, screen, {.ground = opaqueWhite}); };
        times.push_back(timeOf(frame, 1));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(fullScreenFade)->Iterations(120)->UseRealTime();

} // namespace
} // namespace zepta
