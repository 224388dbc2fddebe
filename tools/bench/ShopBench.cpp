#include "Measuring.h"

#include "platform/render/Compositor.h"
#include "platform/scene/Bitmap.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace zepta {
namespace {

void enterShop(TestApp& app)
{
    app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"imageUrl": "http://site/photo", "size": "S,M,L",
        "imageOverlayUrl": "http://site/overlay", "x": 350, "y": 70, "rotation": 10, "areawidth": 690, "areaheight": 920}])");
    QImage overlay(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(0x20202020);
    app.launch();
    app.appVO().pictureCache.insert("http://site/photo", grainyPhoto(overlay.size()));
    app.appVO().pictureCache.insert("http://site/overlay", overlay);
    app.goTo(Section::home);
    app.appVO().shopImage = make<Bitmap>(fullPhoto());
    app.appVO().shopImageWidth = fullSize.width();
    app.appVO().shopImageHeight = fullSize.height();
    app.goTo(Section::shop);
}

/// The frames of a product card that turns over and back, on android-hd. The limit: p95_ms 16.7.
void productCardTurn(benchmark::State& state)
{
    TestApp app(TestProfile::androidHd);
    enterShop(app);
    QImage screen = app.screenshot();

    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        app.tapBar(BarButton::shop);
        while (app.isLocked()) {
            const auto frame = [&] {
                app.wait(Scheduler::framePeriod);
                render(app.stage(), screen, {.ground = opaqueWhite});
            };
            times.push_back(timeOf(frame, 1));
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["p95_ms"] = percentile(times, 95);
}
BENCHMARK(productCardTurn)->Iterations(8)->UseRealTime();

} // namespace
} // namespace zepta
