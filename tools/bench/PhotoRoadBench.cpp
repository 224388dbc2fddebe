// What a save costs, and whether a long sitting with the app makes it grow.

#include "../render/Renderer.h"
#include "Measuring.h"
#include "capture/Photo.h"
#include "capture/UprightTurn.h"
#include "desktop/DesktopFileSystem.h"
#include "desktop/DesktopSystem.h"
#include "platform/media/Xmp.h"
#include "support/PhotoApp.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace zepta {
namespace {

/// The limit: median_vs_jpeg 6. As with most cameras' files, the photo is stored on its side.
void saveBudget(benchmark::State& state)
{
    const QTemporaryDir folder;
    DesktopFileSystem files(folder.path());
    Photo photo;
    standUpright(photo, decodeJpeg(encodeJpeg(grainyPhoto(fullSize.transposed()))).image, PhotoSource::camera);

    const auto save = [&](const EffectRow& shape) {
        const QImage creation = Renderer().render(findEffect(shape.className), *photo.imageContainer);
        const QByteArray file = withXmp(encodeJpeg(creation, Config::JPG_ENCODER_QUALITY), {{"effect_id", shape.name}});
        if (!files.write(files.inDocuments("creation.jpg"), file))
            state.SkipWithError("The creation could not be written");
    };
    for ([[maybe_unused]] auto _ : state) {
        std::vector<double> times;
        for (const EffectRow& shape : effectRegistry())
            times.push_back(timeOf([&] { save(shape); }));
        state.counters["median_ms"] = median(times);
        state.counters["median_vs_jpeg"] = median(times) / jpegTime();
    }
}
BENCHMARK(saveBudget)->Iterations(1)->UseRealTime();

/// The limit: both growths 1.1.
void longSitting(benchmark::State& state)
{
    constexpr int FIRST = 10, SHAPE_CHANGES = 200, FLIPS = 50, CREATIONS = 5;
    const QByteArray jpeg = encodeJpeg(fullPhoto(), Config::JPG_ENCODER_QUALITY);
    PhotoApp app;
    DesktopSystem system(app.scheduler, {});
    for (int number = 0; number < CREATIONS; ++number)
        app.disk.put(PhotoApp::FOLDER + QString("%1_zack.jpg").arg(number), jpeg);

    const auto megabytesAfter = [&](int swipes) {
        for (int swipe = 0; swipe < swipes; ++swipe) {
            app.swipe(SwipeDirection::left);
            app.wait(1s);
            benchmark::DoNotOptimize(app.screenshot());
        }
        system.releaseMemory();
        return static_cast<double>(system.memory().process) / 1e6;
    };
    for ([[maybe_unused]] auto _ : state) {
        app.start();
        app.importPhoto(jpeg);
        const double first = megabytesAfter(FIRST);
        state.counters["first_mb"] = first;
        state.counters["growth_by_shapes"] = megabytesAfter(SHAPE_CHANGES - FIRST) / first;
        app.goTo(Section::devicegallery);
        state.counters["growth_with_flips"] = megabytesAfter(FLIPS) / first;
    }
}
BENCHMARK(longSitting)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
