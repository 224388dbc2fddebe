#include "SiteFixture.h"
#include "support/RawClient.h"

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

TEST_F(SiteProgram, WarnsWhenOtherComputersCanReachIt)
{
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", false}, {"127.0.0.2", false}, {"localhost", false}, {"0.0.0.0", true}};
    for (const auto& [host, warns] : cases) {
        QProcess other;
        other.start(SiteProcess::program(), {"--data-dir", site.dataPath("other"), "--port", "0", "--host", host});
        while (!other.canReadLine())
            ASSERT_TRUE(other.waitForReadyRead()) << host;
        other.terminate();
        ASSERT_TRUE(other.waitForFinished()) << host;
        EXPECT_EQ(other.readAllStandardError().contains("warning: listening on"), warns) << host;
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

TEST_F(SiteProgram, ReadsRequestsAsTheStandardSays)
{
    const QByteArray record = R"({"email": "ada", "data": {"field_guid": {"und": [{"value": "x"}]}}})";
    const QByteArray length = QByteArray::number(record.size());
    const auto post = [&](const QByteArray& headers, const QByteArray& body) {
        return site.exchange("POST /app/php/2/UserController.php HTTP/1.1\r\nHost: zepta\r\n" + headers + "\r\n" +
                             body);
    };
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"a length and more", post("Content-Length: " + length + "abc\r\n", record), "400"},
        {"a length in another notation", post("Content-Length: 1e3\r\n", record), "400"},
        {"two lengths", post("Content-Length: " + length + "\r\nContent-Length: 9\r\n", record), "400"},
        {"a length twice", post("Content-Length: " + length + "\r\nContent-Length: " + length + "\r\n", record), "200"},
        {"a length twice in a list", post("Content-Length: " + length + ", " + length + "\r\n", record), "200"},
        {"a body that waits for leave beyond the limit", post("Content-Length: 99999\r\nExpect: 100-continue\r\n", ""),
         "413"},
        {"a request line too long", site.exchange("GET /" + QByteArray(70'000, 'a') + " HTTP/1.1\r\n\r\n"), "414"},
        {"headers too long", site.exchange("GET / HTTP/1.1\r\n" + QByteArray("X-A: b\r\n").repeated(10'000) + "\r\n"),
         "400"},
    };
    for (const auto& [what, reply, status] : cases)
        EXPECT_EQ(reply.left(12), "HTTP/1.1 " + status) << what;
}

TEST_F(SiteProgram, GivesEveryRefusalTheFormOfItsRoute)
{
    const QByteArray unreadable = " HTTP/1.1\r\nRange: bytes=x\r\n\r\n";
    const QByteArray noLength = " HTTP/1.1\r\nContent-Length: x\r\n\r\n";
    const QByteArray json = "Content-Type: application/json";
    const QByteArray page = "Content-Type: text/html";
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"GET /gallery/rest/views/webgallery.json" + unreadable, json},
        {"GET /app/php/ProductsController.php" + noLength, json},
        {"GET /app/php/paypal/startPayment.php" + unreadable, "Location: /app/php/paypal/APIError.php?reason=site"},
        {"GET /app/php/2/UserController.php" + unreadable, json},
        {"POST /app/php/write_db_drupal_with_url_reply.php" + noLength, json},
        {"GET /gallery/" + QByteArray(32, 'a') + unreadable, page},
        {"GET /nothing" + unreadable, page},
    };
    for (const auto& [request, form] : cases)
        EXPECT_THAT(site.exchange(request).toStdString(), testing::HasSubstr(form.toStdString())) << request.data();
}

TEST_F(SiteProgram, ServesNoLinks)
{
    const QByteArray secret = "the content of a file outside the pictures";
    writeDataFile("outside.jpg", secret);
    ASSERT_TRUE(QFile::link(site.dataPath("outside.jpg"), site.dataPath("pictures/" + QString(32, 'a') + "-full.jpg")));

    const SiteProcess::Response response = site.get("/pictures/" + QString(32, 'a') + "-full.jpg");
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.body.contains(secret));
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

TEST_F(SiteProgram, TellsAClientThatItCutsOffThatItWasTooSlow)
{
    const char* const parts = "POST /app/php/send_file_drupal.php HTTP/1.1\r\n"
                              "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: ";
    // Each but the last stops before its request is whole.
    const std::pair<QByteArray, const char*> cases[] = {
        {"GET / HTTP/1.1\r\nX-Slow: ", "came too slowly"},
        {"POST /app/php/2/UserController.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: 1000\r\n\r\nemail=",
         "came too slowly"},
        {parts + QByteArray("100000\r\n\r\n--b\r\nContent-Disposition: form-data; name=\"Filedata\"; "
                            "filename=\"a.jpg\"\r\n\r\n\xff\xd8"),
         "came too slowly"},
        {parts + QByteArray("8\r\n\r\nnonsense"), "cannot be read"},
    };
    std::vector<RawClient> clients;
    for (const auto& [request, message] : cases) {
        clients.emplace_back(QUrl(site.url()).port());
        ASSERT_TRUE(clients.back().send(request));
    }
    for (size_t i = 0; i < clients.size(); ++i)
        EXPECT_THAT(clients[i].receiveAll(10s).toStdString(), testing::HasSubstr(cases[i].second))
            << cases[i].first.toStdString();
}

TEST_F(SiteProgram, ServesPromptlyWhileTricklingClientsComeBackAsFastAsTheyAreDropped)
{
    // Eight times the site's threads, each of which a trickler takes for its whole deadline as soon as it is free.
    // Were the tricklers that came first waited out, a request would take some seven seconds.
    const SiteProcess::Trickle attack(site, 400, 100ms, true);
    std::this_thread::sleep_for(300ms);

    std::vector<std::chrono::steady_clock::duration> waits;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(site.get("/").status, 200);
        waits.push_back(std::chrono::steady_clock::now() - start);
    }
    std::ranges::sort(waits);
    // Served at once, or at worst within one deadline for headers (a second); the bound leaves two more for a loaded
    // computer.
    EXPECT_LT(waits[1], 3s);
}

} // namespace
} // namespace zepta
