#include "SiteFixture.h"

#include <QUrl>

#include <chrono>
#include <thread>

namespace zepta {
namespace {

using namespace std::chrono_literals;

using SiteProgram = SiteFixture;

TEST_F(SiteProgram, SaysWhyItCannotStart)
{
    const QString folder = site.dataPath("second");
    const std::pair<QStringList, const char*> cases[] = {
        {{"--data-dir", folder, "--port", QString::number(QUrl(site.url()).port())}, "already in use"},
        {{"--data-dir", folder, "--port", "70000"}, "--port takes"},
        {{"--data-dir", folder, "--public-url", "zepta.example"}, "--public-url takes"},
        {{"--data-dir", site.dataPath("site.db"), "--port", "0"}, "cannot make the folder"},
        {{"--data-dir", site.dataPath("."), "--port", "0"}, "another site uses it"},
        {{"--port", "0"}, "--data-dir is required"},
    };
    for (const auto& [arguments, message] : cases) {
        QProcess second;
        second.start(SiteProcess::program(), arguments);
        ASSERT_TRUE(second.waitForFinished()) << message;
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(second.readAllStandardError().toStdString(), testing::HasSubstr(message));
    }
}

TEST_F(SiteProgram, StopsCleanlyEvenRightAfterItsStart)
{
    EXPECT_TRUE(site.stop());
}

TEST_F(SiteProgram, HandsOutItsPublicAddress)
{
    const SiteProcess proxied({"--public-url", "https://zepta.example/"});

    EXPECT_TRUE(proxied.submit(plainJpeg())["url"].toString().startsWith("https://zepta.example/gallery/"));
    EXPECT_EQ(proxied.get("/app/php/ProductsController.php").json()[0]["imageUrl"],
              "https://zepta.example/products/shirt.png");
    EXPECT_EQ(proxied.get("/app/json/app_basic_info_1.5.json").json()["notification"]["0"]["url"],
              "https://zepta.example/app/notification.html");
    EXPECT_EQ(proxied.get("/app/notification.html").status, 200);
}

TEST_F(SiteProgram, ServesNothingButItsOwnFilesAndOutlivesHostileRequests)
{
    for (const char* path : {"/site.db", "/pictures/../site.db", "/pictures/%2e%2e%2fsite.db", "/pictures/",
                             "/static/../schema.sql", "/static/missing.css", "/gallery/1"})
        EXPECT_EQ(site.get(path).status, 404) << path;

    EXPECT_EQ(site.post("/app/php/2/UserController.php", "{}", {{"Content-Encoding", "gzip"}}).status, 411);
    const QByteArray whole = site.get("/products/bag.png").body;
    for (const char* range : {"bytes=10-19", "bytes=0-,0-,0-", "bytes=-9000000"})
        EXPECT_EQ(site.get("/products/bag.png", {}, {{"Range", range}}).body.size(), whole.size()) << range;
    EXPECT_EQ(site.get("/").status, 200);
}

TEST_F(SiteProgram, ServesNoLinks)
{
    const std::pair<QString, QByteArray> links[] = {
        {"pictures/" + QString(32, 'a') + "-full.jpg", plainJpeg()},
        {"products.json", R"([{"nid": 101, "title": "Secret", "price": 1}])"},
    };
    for (const auto& [name, content] : links) {
        const QString target = site.dataPath("outside-" + name.section('/', -1));
        QFile::remove(site.dataPath(name));
        ASSERT_TRUE(QFile::link(target, site.dataPath(name)));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    EXPECT_EQ(site.get("/" + links[0].first).status, 404);
    EXPECT_EQ(site.get("/app/php/ProductsController.php").status, 500);
}

TEST_F(SiteProgram, DropsClientsThatTrickleTheirHeadersAndServesTheOthers)
{
    // More than the site has threads.
    constexpr int TRICKLING = 60;
    const SiteProcess::Trickle attack(site, TRICKLING, 100ms);
    std::this_thread::sleep_for(100ms);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(site.get("/").status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    while (attack.dropped() < TRICKLING && std::chrono::steady_clock::now() - start < 10s)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(attack.dropped(), TRICKLING);
}

TEST_F(SiteProgram, ServesPromptlyWhileTricklingClientsComeBackAsFastAsTheyAreDropped)
{
    // Four times the site's threads, each of which a trickler takes for its whole deadline as soon as it is free.
    const SiteProcess::Trickle attack(site, 200, 100ms, true);
    std::this_thread::sleep_for(300ms);

    std::vector<std::chrono::steady_clock::duration> waits;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(site.get("/").status, 200);
        waits.push_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(waits);
    // Served at once, not after the deadlines of the tricklers that came first.
    EXPECT_LT(waits[1], 1500ms);
}

} // namespace
} // namespace zepta
