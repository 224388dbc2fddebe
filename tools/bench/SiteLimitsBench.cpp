// What hostile clients cost the site: its peak memory, and how long a normal request waits meanwhile.
// Heavy: run them on their own, with --benchmark_filter=siteUnder.

#include "Measuring.h"
#include "platform/media/ImageCodec.h"
#include "support/SiteProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace zepta {
namespace {

using namespace std::chrono_literals;

constexpr double MB = 1 << 20;

/// Fails the run when the counter is over its limit, naming all the counters, which a failed run does not show.
void holdTo(benchmark::State& state, const char* counter, double limit)
{
    if (state.counters[counter] <= limit)
        return;
    QStringList figures;
    for (const auto& [name, value] : state.counters)
        figures.append(QString("%1 %2").arg(QString::fromStdString(name)).arg(double(value), 0, 'f', 1));
    state.SkipWithError(QString("%1 is over the limit of %2: %3")
                            .arg(counter)
                            .arg(limit)
                            .arg(figures.join(", "))
                            .toStdString()
                            .c_str());
}

/// A photo of 12 megapixels, padded behind its end to `size`, as a client may send it.
QByteArray paddedPhoto(qsizetype size)
{
    QByteArray file = encodeJpeg(fullPhoto(), 90);
    file.append(size - file.size(), '\0');
    return file;
}

/// The first segments of a small JPEG, up to its scan data, with the size in its frame header changed.
QByteArray lyingJpegHeader(QSize claimed)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray file = encodeJpeg(image);
    const qsizetype frame = file.indexOf("\xFF\xC0");
    const auto side = [](int length) { return QByteArray(1, char(length >> 8)) + char(length & 0xFF); };
    file.replace(frame + 5, 4, side(claimed.height()) + side(claimed.width()));
    const qsizetype scan = file.indexOf("\xFF\xDA");
    return file.left(scan + 2 + (uchar(file[scan + 2]) << 8 | uchar(file[scan + 3])));
}

/// 32 uploads of 60 MB at once. The limit: peak_mb 2500.
void siteUnderLargeUploads(benchmark::State& state)
{
    constexpr int CLIENTS = 32;
    const QByteArray file = paddedPhoto(60 << 20);
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        std::atomic<int> stored = 0;
        {
            std::vector<std::jthread> clients;
            for (int i = 0; i < CLIENTS; ++i)
                clients.emplace_back([&] { stored += site.upload(file)["uri"].isString(); });
        }
        state.counters["peak_mb"] = site.peakMemory() / MB;
        state.counters["stored"] = stored.load();
        holdTo(state, "peak_mb", 2500);
    }
}
BENCHMARK(siteUnderLargeUploads)->Iterations(1)->UseRealTime();

/// A guid of 1 MB, a user record of 11 MB and a JPEG header that claims 120 megapixels, one after another.
/// The limit: added_mb 150.
void siteUnderHostileTexts(benchmark::State& state)
{
    const QByteArray record = R"({"email": "ada@example.org", "data": {"field_guid": {"und": [{"value": ")" +
                              QByteArray(11 << 20, 'g') + R"("}]}}})";
    const QByteArray header = lyingJpegHeader({10954, 10954});
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        const QString fid = site.upload(encodeJpeg(grainyPhoto({30, 40})))["fid"].toString();
        const double start = site.peakMemory() / MB;
        double before = start;
        const auto count = [&](const char* name) {
            state.counters[name] = site.peakMemory() / MB - before;
            before = site.peakMemory() / MB;
        };

        site.postParts("/app/php/write_db_drupal_with_url_reply.php", {{"email", "ada@example.org"},
                                                                       {"guid", QString(1 << 20, 'g')},
                                                                       {"fid", fid},
                                                                       {"file_name", "zepta_space.jpg"},
                                                                       {"submissionType", "5"}});
        count("guid_mb");
        site.post("/app/php/2/UserController.php", record);
        count("record_mb");
        site.upload(header);
        count("jpeg_mb");
        state.counters["jpeg_header_bytes"] = double(header.size());
        state.counters["added_mb"] = before - start;
        holdTo(state, "added_mb", 150);
    }
}
BENCHMARK(siteUnderHostileTexts)->Iterations(1)->UseRealTime();

/// Normal requests, one after another, while 200 connections trickle their headers and reconnect when dropped.
/// The limit: slowest_ms 5000.
void siteUnderTricklingClients(benchmark::State& state)
{
    constexpr int REQUESTS = 5;
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        const double calm = timeOf([&] { site.galleryCount(); }, 10);
        std::vector<double> times;
        int served = 0;
        {
            const SiteProcess::Trickle attack(site, 200, 200ms, true);
            std::this_thread::sleep_for(500ms);
            // A request that is not served gives up after a minute, and then so does the run.
            while (std::ssize(times) == served && served < REQUESTS)
                times.push_back(timeOf([&] { served += site.galleryCount() == 0; }, 1));
        }
        state.counters["calm_ms"] = calm;
        state.counters["median_ms"] = median(times);
        state.counters["slowest_ms"] = std::ranges::max(times);
        state.counters["served"] = served;
        if (served < REQUESTS)
            state.counters["slowest_ms"] = INFINITY;
        holdTo(state, "slowest_ms", 5000);
    }
}
BENCHMARK(siteUnderTricklingClients)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
