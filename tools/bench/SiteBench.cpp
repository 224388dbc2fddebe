// Whether the site answers as fast with a huge gallery as with a small one.

#include "Measuring.h"
#include "support/SiteProcess.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

namespace zepta {
namespace {

void fillDirectly(const SiteProcess& site, int submissions)
{
    SQLite::Database database(site.dataPath("site.db").toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement uploads(database, R"(WITH n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO uploads SELECT hex(randomblob(16)), hex(randomblob(16)), 'space', 30, 40 FROM n)");
    uploads.bind(1, submissions);
    uploads.exec();
    database.exec(R"(INSERT INTO submissions (number, page, fid, type, user, guid, file_name)
        SELECT row_number() OVER (ORDER BY name), name, fid, '5', fid, fid, 'a.jpg' FROM uploads)");
}

/// A view of the gallery with 100 submissions and with 100,000. The limit: huge_vs_small 2.
void hugeGallery(benchmark::State& state, const QString& view)
{
    constexpr int TRIES = 200;
    const auto timeWith = [&](int submissions) {
        const SiteProcess site;
        fillDirectly(site, submissions);
        bool answered = site.galleryCount() == submissions;
        const double time = timeOf([&] { answered &= site.get("/gallery/rest/views/" + view).status == 200; }, TRIES);
        if (!answered)
            state.SkipWithError("The site did not serve its gallery");
        return time;
    };
    for ([[maybe_unused]] auto _ : state) {
        const double small = timeWith(100);
        const double huge = timeWith(100'000);
        state.counters["huge_ms"] = huge;
        state.counters["huge_vs_small"] = huge / small;
    }
}
BENCHMARK_CAPTURE(hugeGallery, count, "webgallery_info.json")->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(hugeGallery, firstPage, "webgallery.json?limit=20&offset=0")->Iterations(1)->UseRealTime();

} // namespace
} // namespace zepta
