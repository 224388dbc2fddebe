// How soon the app is on screen, and whether its fades and slides fit into a frame.

#include "Measuring.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "support/RealApp.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace zepta {

namespace {

/// From starting the real program to the menu bar on an X screen, with no site there. The limit: median_ms 500.
void firstFrame(benchmark::State& state)
{
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        RealApp app;
        const auto start = [&] {
            app.launch({"--site-url", "http://127.0.0.1:9"});
            if (!app.waitForPixel({5, 850}, Config::APP_COLOR_WHITE))
                state.SkipWithError("The window did not appear");
        };
        times.push_back(timeOf(start, 1));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(firstFrame)->Iterations(7)->UseRealTime();

/// The work and the drawing of each frame of section changes and menu slides on android-hd. The limit: p95_ms 16.7.
void fadesAndSlides(benchmark::State& state)
{
    TestApp app(TestProfile::androidHd);
    app.start();
    app.appVO().currentImage->add<Bitmap>(grainyPhoto({1200, 1600}));
    QImage screen(app.stage().size(), QImage::Format_RGB32);

    std::vector<double> times;
    const auto frame = [&] {
        app.wait(Scheduler::framePeriod);
        if (app.stage().needsPaint())
            render(app.stage(), screen, {.ground = opaqueWhite});
    };
    const auto play = [&] {
        for (Seconds left = 1.5s; left > 0s; left -= Scheduler::framePeriod) {
            app.stage().markPainted();
            const double time = timeOf(frame, 1);
            if (app.stage().needsPaint())
                times.push_back(time);
        }
    };
    for ([[maybe_unused]] auto _ : state) {
        app.main().changeSection(Section::home);
        play();
        app.tapAt({700, 20});
        play();
        app.main().changeSection(Section::result);
        play();
        app.tapBar(BarButton::effect);
        play();
        app.tapBar(BarButton::effect);
        play();
    }
    state.counters["median_ms"] = median(times);
    state.counters["p95_ms"] = percentile(times, 95);
}
BENCHMARK(fadesAndSlides)->Iterations(5)->UseRealTime();

} // namespace

} // namespace zepta
