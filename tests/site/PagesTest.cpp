#include "SiteFixture.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEngineView>

#include <SQLiteCpp/SQLiteCpp.h>

#include <unistd.h>

namespace zepta {
namespace {

using namespace std::chrono_literals;

/// Reads and cancels the page's messages, as the app does.
class ListeningPage : public QWebEnginePage {
public:
    QJsonArray messages;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        const QString location = QString::fromLatin1(QByteArray::fromPercentEncoding(url.toEncoded()));
        const qsizetype start = location.indexOf('{');
        if (start >= 0)
            messages.append(QJsonDocument::fromJson(location.mid(start).toUtf8()).object());
        return start < 0;
    }
};

class SitePages : public SiteFixture {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", geteuid() == 0 ? "--disable-gpu --no-sandbox" : "--disable-gpu");
    }

    void open(const QString& address)
    {
        view.setPage(&page);
        view.resize(480, 759);
        view.show();
        page.load(site.url() + address);
    }

    void openFeed(int count, int offset = 0)
    {
        open(QString("/3/newsfeed/index.php?guid=G&count=%1&offset=%2&diff=0&debug=false").arg(count).arg(offset));
    }

    static bool eventually(const std::function<bool()>& condition)
    {
        const QDeadlineTimer deadline(60s);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QEventLoop pause;
            QTimer::singleShot(10ms, &pause, &QEventLoop::quit);
            pause.exec();
        }
        return true;
    }

    QVariant run(const QString& script)
    {
        const auto result = std::make_shared<std::optional<QVariant>>();
        page.runJavaScript(script, [result](const QVariant& value) { *result = value; });
        eventually([&] { return result->has_value(); });
        return result->value_or(QVariant());
    }

    bool becomesTrue(const QString& script)
    {
        return eventually([&] { return run(script).toBool(); });
    }

    QJsonValue nextMessage()
    {
        return eventually([this] { return !page.messages.isEmpty(); }) ? page.messages.takeAt(0) : QJsonValue();
    }

    ListeningPage page;
    QWebEngineView view;
};

TEST_F(SitePages, TheFeedRevealsItselfLoadsMoreAndHandsOverATappedCreation)
{
    fillGallery(39);
    const QJsonValue newest = site.submit(plainJpeg({60, 90}));
    openFeed(40, 38);

    EXPECT_GE(nextMessage()["image_loaded"].toInt(), 2);
    EXPECT_EQ(nextMessage(), (QJsonObject{{"offset", 40}}));
    EXPECT_EQ(run("document.querySelectorAll('.flag:not([hidden])').length"), 2);
    EXPECT_LT(run("document.querySelectorAll('a.card').length").toInt(), 40);

    run("document.querySelector('a.card').click()");
    EXPECT_EQ(
        nextMessage(),
        (QJsonObject{{"url", newest["url"]}, {"image", newest["image_url"]}, {"nid", "40"}, {"dimensions", "60,90"}}));

    // A submission that arrives meanwhile must not repeat a card further down.
    fillGallery(1);
    ASSERT_TRUE(becomesTrue("scrollTo(0, 1e6), !document.getElementById('farewell').hidden"));
    QStringList expected;
    for (const QJsonValue row : rows({{"limit", "100"}, {"offset", "1"}}).toArray())
        expected.append(row["url"].toString());
    EXPECT_EQ(run("[...document.querySelectorAll('a.card')].map(card => card.href)").toStringList(), expected);

    run(R"(showNotification('new_submissions', '{"amount":1}'))");
    EXPECT_EQ(run("scrollY > 0 && document.querySelector('#news:not([hidden])').textContent"), "1 new creation");
    run("document.getElementById('news').click()");
    EXPECT_EQ(nextMessage(), (QJsonObject{{"difference", 1}}));
    EXPECT_EQ(run("document.querySelector('a.card').href").toString(), rows()[0]["url"].toString());
}

TEST_F(SitePages, AnEmptyFeedRevealsItselfAndCountsItsFirstCreationOnce)
{
    openFeed(0);
    const QJsonValue batch = nextMessage();
    EXPECT_GE(batch["image_loaded"].toInt(), 2);
    EXPECT_GT(batch["total"].toInt(), 0);

    fillGallery(1);
    run(R"(for (const _ of [1, 2]) showNotification('new_submissions', '{"amount":1}'))");
    EXPECT_EQ(nextMessage(), (QJsonObject{{"difference", 1}}));
    EXPECT_EQ(nextMessage(), (QJsonObject{{"offset", 1}}));
    EXPECT_EQ(nextMessage(), (QJsonObject{{"offset", 1}}));

    openFeed(1);
    EXPECT_GE(nextMessage()["image_loaded"].toInt(), 2);
}

TEST_F(SitePages, TheFeedReportsAGalleryThatFails)
{
    SQLite::Database(site.dataPath("site.db").toStdString(), SQLite::OPEN_READWRITE).exec("DROP TABLE submissions");
    openFeed(0);

    EXPECT_FALSE(nextMessage()["error"].toString().isEmpty());
}

TEST_F(SitePages, TheOrderPagesButtonPlacesTheOrder)
{
    fillGallery(1);
    open("/app/php/paypal/startPayment.php?nid=102&size=L&email=a%22%2Bb@example.org&file_nid=1&field_order_image=" +
         site.upload(plainJpeg(), "product_snapshot")["fid"].toString());
    ASSERT_TRUE(eventually([this] { return page.title().startsWith("Your order") && !page.isLoading(); }));

    run("document.getElementById('pay').click()");
    ASSERT_TRUE(eventually([this] { return page.url().path().endsWith("/DoExpressCheckoutPayment.php"); }));
    EXPECT_THAT(site.orders(), testing::ElementsAre(SiteProcess::Order{"Poster", "L", "39", "a\"+b@example.org", "1"}));
}

} // namespace
} // namespace zepta
