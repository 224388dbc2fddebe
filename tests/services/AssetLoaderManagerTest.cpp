#include "services/AssetLoaderManager.h"

#include "events/ApplicationEvent.h"
#include "platform/media/ImageCodec.h"
#include "support/ModelFixture.h"

#include <QBuffer>

namespace zepta {
namespace {

using testing::ElementsAre;

struct AssetLoaderManagerTest : ModelFixture {
    AssetLoaderManagerTest()
    {
        QImage photo(30, 20, QImage::Format_RGB32);
        photo.fill(Qt::red);
        http.answer("http://site/quick", encodeJpeg(photo), 1s);
        http.answer("http://site/slow", encodeJpeg(photo), 3s);
        http.answer("http://site/broken", "<html>", 2s);
        loader.on(ApplicationEvent::ON_ASSETLOADER_PROGRESS, [this](double share) { progress = share; });
        loader.on(ApplicationEvent::ON_ASSETLOADER_ERROR, [this] { heard.emplace_back("error"); });
        loader.on(ApplicationEvent::ON_ASSETLOADER_COMPLETE, [this] { heard.emplace_back("complete"); });
    }

    static std::shared_ptr<ShopProductVO> product(const QString& photo, const QString& overlay = {})
    {
        return std::make_shared<ShopProductVO>(ShopProductVO{.imageUrl = photo, .imageOverlayUrl = overlay});
    }

    AssetLoaderManager loader{http, scheduler, appVO.pictureCache};
    std::vector<std::string> heard;
    double progress = 0;
};

TEST_F(AssetLoaderManagerTest, ASecondLoadReusesWhatIsCachedOrRunning)
{
    const ShopProducts products{product("http://site/quick", "http://site/slow"), product("http://site/quick")};
    loader.loadShopItems(products, 100);
    scheduler.advance(1s);
    EXPECT_THAT(progress, testing::AllOf(testing::Ge(0.5), testing::Lt(1)));

    loader.loadShopItems(products, 100);
    scheduler.advance(2s);
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(http.requests.size(), 2U);

    const AssetLoaderManager other(http, scheduler, appVO.pictureCache);
    EXPECT_EQ(other.picture("http://site/slow").size(), QSize(30, 20));
}

TEST_F(AssetLoaderManagerTest, GoesOnAfterFailuresAndTriesThemAgainWhenAsked)
{
    loader.loadShopItems({product("http://site/missing", "http://site/broken"), product("http://site/slow")}, 100);
    scheduler.advance(3s);
    EXPECT_THAT(heard, ElementsAre("error", "error", "complete"));
    EXPECT_THAT(appVO.pictureCache.keys(), ElementsAre("http://site/slow"));

    loader.loadNewsfeedImageForShop("http://site/broken", 480);
    EXPECT_EQ(http.openRequests(), 1);
}

TEST_F(AssetLoaderManagerTest, ShopPicturesAreDecodedAtTheCardsWidthAndANewsfeedPictureToTwiceTheStagesWidth)
{
    QImage large(4000, 6000, QImage::Format_RGB32);
    large.fill(Qt::blue);
    const QByteArray file = encodeJpeg(large);
    http.answer("http://site/large", file);
    http.answer("http://site/card", file);
    loader.loadShopItems({product("http://site/large")}, 450);
    loader.loadNewsfeedImageForShop("http://site/card", 480);
    scheduler.advance(1s);

    EXPECT_EQ(appVO.pictureCache.value("http://site/large").size(), QSize(450, 675));
    EXPECT_EQ(appVO.pictureCache.storedSize("http://site/large"), QSize(4000, 6000));
    EXPECT_EQ(appVO.pictureCache.value("http://site/card").size(), QSize(640, 960));

    // On a large screen it may be larger than a product photo may be, and it is a JPEG, which decodes in a moment.
    QImage square(3200, 3200, QImage::Format_RGB32);
    square.fill(Qt::blue);
    http.answer("http://site/square", encodeJpeg(square));
    loader.loadNewsfeedImageForShop("http://site/square", 1536);
    scheduler.advance(1s);
    EXPECT_EQ(appVO.pictureCache.value("http://site/square").size(), QSize(3072, 3072));
    EXPECT_TRUE(std::ranges::all_of(http.requests, &HttpRequest::isFile)) << "a picture may take longer than a reply";
}

TEST_F(AssetLoaderManagerTest, AShopPictureThatWouldTakeLongToDecodeIsLeftOut)
{
    const auto pngOf = [](QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QBuffer file;
        picture.save(&file, "png");
        return file.data();
    };
    http.answer("http://site/large", pngOf({2000, DECODED_IN_A_MOMENT / 2000 + 1}));
    // Narrower than the card, so that nothing reduces it.
    http.answer("http://site/narrow", pngOf({400, DECODED_IN_A_MOMENT / 400 + 1}));
    http.answer("http://site/own", pngOf({1200, 1200})); // as large as the site's own
    loader.loadShopItems({product("http://site/large", "http://site/own"), product("http://site/narrow")}, 450);
    scheduler.advance(1s);

    EXPECT_THAT(heard, ElementsAre("error", "error", "complete"));
    EXPECT_THAT(appVO.pictureCache.keys(), ElementsAre("http://site/own"));
    EXPECT_EQ(appVO.pictureCache.value("http://site/own").size(), QSize(450, 450));
}

TEST_F(AssetLoaderManagerTest, PicturesThatArriveTogetherAreDecodedOneATurnSoThatTapsAreHandledBetweenThem)
{
    // On the app's clock, where a turn of the scheduler runs what was due when it began.
    Scheduler app(Scheduler::Clock::real);
    FakeHttp site(app);
    PictureCache cache;
    AssetLoaderManager shop(site, app, cache);
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ShopProducts products;
    for (int picture = 1; picture <= 4; ++picture) {
        const QString address = QString("http://site/%1").arg(picture);
        site.answer(address, encodeJpeg(photo));
        products.push_back(product(address));
    }
    shop.loadShopItems(products, 100);

    std::vector<qsizetype> decodedByTurn{0};
    for (int turn = 0; turn < 1000 && decodedByTurn.back() < 4; ++turn) {
        app.runDue();
        if (const qsizetype decoded = cache.keys().size(); decoded != decodedByTurn.back())
            decodedByTurn.push_back(decoded);
    }
    EXPECT_THAT(decodedByTurn, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(AssetLoaderManagerTest, NothingToLoadCompletesOnceTheCallHasReturned)
{
    loader.loadShopItems({product({})}, 100);
    EXPECT_THAT(heard, ElementsAre());
    scheduler.advance(0s);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

} // namespace
} // namespace zepta
