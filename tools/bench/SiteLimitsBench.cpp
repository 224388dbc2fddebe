// What hostile clients cost the site: its peak memory, and how long a normal request waits meanwhile.
// Heavy: run them on their own, with --benchmark_filter=siteUnder.

#include "Measuring.h"
#include "platform/media/ImageCodec.h"
#include "support/ForgedJpeg.h"
#include "support/NginxProxy.h"
#include "support/RawClient.h"
#include "support/SiteProcess.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QUrl>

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

/// Runs `work` on each of `clients` threads at once, and answers how many of them it counted.
int atOnce(int clients, const std::function<bool()>& work)
{
    std::atomic<int> counted = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&] { counted += work(); });
    threads.clear();
    return counted;
}

const QString UPLOAD = "/app/php/send_file_drupal.php";
const QString MULTIPART = SiteProcess::MULTIPART;

/// Twelve files at once that claim 10950 x 10950 progressive frames, then a photo of 24 and one of 100 megapixels as
/// the app sends them, each timed, with the memory for pictures in MiB as the argument, 0 for the default. The limit:
/// peak_mb 2000, and both photos stored.
void siteUnderProgressiveFrames(benchmark::State& state)
{
    const QStringList options =
        state.range(0) > 0 ? QStringList{"--picture-memory", QString::number(state.range(0))} : QStringList();
    constexpr int CLIENTS = 12;
    const QByteArray forged = progressiveDcOnlyJpeg({10950, 10950});
    const QByteArray photo24 = encodeJpeg(grainyPhoto({4000, 6000}), 90);
    const QByteArray photo100 = encodeJpeg(grainyPhoto({8200, 12200}), 90);
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site(options);
        {
            const SiteProcess::OwnMemory memory(site);
            state.counters["stored"] = atOnce(CLIENTS, [&] { return site.upload(forged)["uri"].isString(); });
            state.counters["peak_mb"] = memory.peak() / MB;
        }
        const SiteProcess::OwnMemory memory(site);
        state.counters["photo_24mp_ms"] =
            timeOf([&] { state.counters["stored_24mp"] = site.upload(photo24)["uri"].isString(); }, 1);
        state.counters["photo_100mp_ms"] =
            timeOf([&] { state.counters["stored_100mp"] = site.upload(photo100)["uri"].isString(); }, 1);
        state.counters["photos_peak_mb"] = memory.peak() / MB;
        state.counters["forged_kb"] = forged.size() / 1024.0;
        holdTo(state, "peak_mb", 2000);
        if (state.counters["stored_24mp"] + state.counters["stored_100mp"] < 2)
            state.SkipWithError("a photo was not stored");
    }
}
// With 2200 MiB, each forged file fits alone: those that can still be stored in time wait for the one before, and the
// others are told that the site is busy.
BENCHMARK(siteUnderProgressiveFrames)->Arg(0)->Arg(2200)->Iterations(1)->UseRealTime();

/// A GET as a browser sends it, which asks for the connection to be closed after the reply.
QByteArray getRequest(const QString& path)
{
    return "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: zepta.example\r\nConnection: close\r\n\r\n";
}

struct Answer {
    int status = 0; ///< 0 when none came.
    double ms = 0;
};

/// Sends `request` from `source`, an address of 127.0.0.0/8, to `port`, and waits up to two minutes for all of the
/// reply.
Answer timedRequest(int port, const char* source, const QByteArray& request)
{
    const auto start = std::chrono::steady_clock::now();
    const RawClient client(port, source);
    // Whatever of the request does not go out, the reply may still tell why.
    client.send(request);
    const QByteArray reply = client.receiveAll(120s);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0, took.count()};
}

/// 100 files at once that each claim a progressive frame of 7600 x 7600, which needs most of the memory for
/// pictures, and meanwhile a newsfeed page, a picture, a user record and a photo of 24 megapixels as the app uploads
/// it: how long each waits for its answer, and how the photo is answered. With the argument 1 all go through nginx,
/// the forged files from two addresses. The limits: normal_ms 1000 and photo_ms 30000.
void siteUnderWaitingUploads(benchmark::State& state)
{
    constexpr int CLIENTS = 100;
    const bool proxied = state.range(0) == 1;
    const QByteArray forged = SiteProcess::uploadRequest(progressiveDcOnlyJpeg({7600, 7600}));
    const QByteArray photo = SiteProcess::uploadRequest(encodeJpeg(grainyPhoto({4000, 6000}), 90));
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        const std::unique_ptr<NginxProxy> proxy = proxied ? std::make_unique<NginxProxy>(site) : nullptr;
        const int port = proxied ? proxy->port() : QUrl(site.url()).port();
        const QString picture = "/pictures/" + site.upload(encodeJpeg(grainyPhoto({30, 40})))["uri"].toString();
        const QByteArray normal[] = {getRequest("/3/newsfeed/index.php"), getRequest(picture),
                                     getRequest("/app/php/2/UserController.php?u=ada%40example.org")};

        std::vector<Answer> forgedAnswers(CLIENTS);
        std::vector<Answer> normalAnswers(std::size(normal));
        Answer photoAnswer;
        const auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> clients;
            for (int i = 0; i < CLIENTS; ++i) {
                const char* source = !proxied ? "127.0.0.1" : i % 2 == 0 ? "127.0.0.2" : "127.0.0.3";
                clients.emplace_back([&, i, source] { forgedAnswers[i] = timedRequest(port, source, forged); });
            }
            // Once they hold the site's threads.
            std::this_thread::sleep_for(300ms);
            for (size_t i = 0; i < std::size(normal); ++i)
                clients.emplace_back([&, i] { normalAnswers[i] = timedRequest(port, "127.0.0.1", normal[i]); });
            clients.emplace_back([&] { photoAnswer = timedRequest(port, "127.0.0.1", photo); });
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

        const auto answered = [&](int status) {
            return double(std::ranges::count(forgedAnswers, status, &Answer::status));
        };
        state.counters["forged_stored"] = answered(200);
        state.counters["forged_busy"] = answered(503);
        state.counters["forged_other"] = CLIENTS - answered(200) - answered(503);
        state.counters["slowest_forged_ms"] = std::ranges::max(forgedAnswers, {}, &Answer::ms).ms;
        state.counters["all_s"] = took.count();
        const bool allServed = std::ranges::all_of(normalAnswers, [](const Answer& a) { return a.status == 200; });
        state.counters["normal_ms"] = allServed ? std::ranges::max(normalAnswers, {}, &Answer::ms).ms : INFINITY;
        state.counters["photo_ms"] = photoAnswer.status == 0 ? INFINITY : photoAnswer.ms;
        state.counters["photo_status"] = photoAnswer.status;
        state.counters["peak_mb"] = site.peakMemory() / MB;
        holdTo(state, "normal_ms", 1000);
        holdTo(state, "photo_ms", 30000);
    }
}
BENCHMARK(siteUnderWaitingUploads)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime();

/// 48 bodies of 60 MiB at once, each a sound part followed by a boundary that goes on wrong and filler.
/// The limit: peak_mb 300.
void siteUnderCutParts(benchmark::State& state)
{
    constexpr int CLIENTS = 48;
    const QByteArray body = SiteProcess::multipartBody({{"effect_id", "space"}}, "XX" + QByteArray(60 << 20, 'f'));
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        const SiteProcess::OwnMemory memory(site);
        state.counters["answered"] =
            atOnce(CLIENTS, [&] { return site.post(UPLOAD, body, {}, MULTIPART).status != 0; });
        state.counters["peak_mb"] = memory.peak() / MB;
        std::this_thread::sleep_for(500ms);
        state.counters["after_mb"] = site.ownMemory() / MB;
        holdTo(state, "peak_mb", 300);
    }
}
BENCHMARK(siteUnderCutParts)->Iterations(1)->UseRealTime();

/// Twelve uploads at once with an effect_id of 60 MiB. The limit: peak_mb 300.
void siteUnderGiantTexts(benchmark::State& state)
{
    constexpr int CLIENTS = 12;
    const QByteArray body = SiteProcess::multipartBody(
        {{"effect_id", QByteArray(60 << 20, 'e')}, {"Filedata", encodeJpeg(grainyPhoto({30, 40}))}});
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        const SiteProcess::OwnMemory memory(site);
        state.counters["stored"] =
            atOnce(CLIENTS, [&] { return site.post(UPLOAD, body, {}, MULTIPART).json()["uri"].isString(); });
        state.counters["peak_mb"] = memory.peak() / MB;
        holdTo(state, "peak_mb", 300);
    }
}
BENCHMARK(siteUnderGiantTexts)->Iterations(1)->UseRealTime();

/// 100 clients that ask for a picture of 39 MB and never read, for three seconds. The limit: peak_mb 400.
void siteUnderUnreadReplies(benchmark::State& state)
{
    constexpr int CLIENTS = 100;
    for ([[maybe_unused]] auto _ : state) {
        const SiteProcess site;
        // A picture is served as it is on the disk.
        const QString name = site.upload(encodeJpeg(grainyPhoto({30, 40})))["uri"].toString();
        QFile picture(site.dataPath("pictures/" + name));
        if (!picture.open(QIODevice::WriteOnly) || picture.write(QByteArray(39'000'000, 'p')) != 39'000'000)
            state.SkipWithError("cannot write the picture");
        picture.close();

        const SiteProcess::OwnMemory memory(site);
        {
            const SiteProcess::Stalled clients(
                site, "GET /pictures/" + name.toLatin1() + " HTTP/1.1\r\nHost: zepta\r\n\r\n", CLIENTS);
            std::this_thread::sleep_for(3s);
        }
        state.counters["peak_mb"] = memory.peak() / MB;
        holdTo(state, "peak_mb", 400);
    }
}
BENCHMARK(siteUnderUnreadReplies)->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
