/*
 * Checks how shop and newsfeed pictures are fetched, decoded to a bounded size and put into a
 * shared cache. The fixture answers addresses with prepared files after set delays, and the tests
 * advance the scheduler to see what has been requested, decoded and reported by then. Progress,
 * errors and completion arrive as events, which the fixture notes in `progress` and `heard`. Since
 * pictures are handled one after another, the delays of a list add up.
 */
#include "services/AssetLoaderManager.h"

#include "events/ApplicationEvent.h"
#include "platform/media/ImageCodec.h"
#include "support/ForgedJpeg.h"
#include "support/ModelFixture.h"

#include <QBuffer>

namespace zepta {
namespace {

using testing::ElementsAre;

// The delays differ so that a test can stop between two replies. `heard` is not cleared between
// loads, so a test that loads twice sees the events of both.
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

    AssetLoaderManager loader{http, decoder, scheduler, appVO.pictureCache};
    std::vector<std::string> heard;
    double progress = 0;
};

TEST_F(AssetLoaderManagerTest, ASecondLoadReusesWhatIsCachedOrRunning)
{
    const ShopProducts products{product("http://site/quick", "http://site/slow"), product("http://site/quick")};
    // Three pictures are named, but two addresses: the quick one arrives after 1 second, and the
    // slow one, begun only then, after 4.
    loader.loadShopItems(products, 100);
    scheduler.advance(1s);
    EXPECT_THAT(progress, testing::AllOf(testing::Ge(0.5), testing::Lt(1)));

    // The quick picture is now cached and the slow one is under way, so this call adds no request.
    // It also adds no second "complete": both calls end with the same one.
    loader.loadShopItems(products, 100);
    scheduler.advance(3s);
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(http.requests.size(), 2U);

    // A loader that fetched nothing itself finds the picture, because pictures live in the cache
    // and not in the loader that fetched them.
    const AssetLoaderManager other(http, decoder, scheduler, appVO.pictureCache);
    EXPECT_EQ(other.picture("http://site/slow").size(), QSize(30, 20));
}

TEST_F(AssetLoaderManagerTest, GoesOnAfterFailuresAndTriesThemAgainWhenAsked)
{
    // One address has no answer and the other returns something that is no picture. Each gives an
    // error of its own, and the list still goes on to its last picture: 2 seconds for the broken
    // file and 3 for the slow one fill the 5 seconds below.
    loader.loadShopItems({product("http://site/missing", "http://site/broken"), product("http://site/slow")}, 100);
    scheduler.advance(5s);
    EXPECT_THAT(heard, ElementsAre("error", "error", "complete"));
    EXPECT_THAT(appVO.pictureCache.keys(), ElementsAre("http://site/slow"));

    // The broken address is requested anew, so a failure must not be remembered as done.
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

    // The width is brought to 450 and the height follows: 6000 * 450 / 4000 = 675. The cache also
    // keeps the size of the file as it was before scaling.
    EXPECT_EQ(appVO.pictureCache.value("http://site/large").size(), QSize(450, 675));
    EXPECT_EQ(appVO.pictureCache.storedSize("http://site/large"), QSize(4000, 6000));
    // Twice the stage's width is 960, and it bounds the longer side: 6000 becomes 960, and 4000
    // becomes 640.
    EXPECT_EQ(appVO.pictureCache.value("http://site/card").size(), QSize(640, 960));

    // On a large screen it may be larger than a product photo may be, and it is a JPEG, which decodes in a moment.
    QImage square(3200, 3200, QImage::Format_RGB32);
    square.fill(Qt::blue);
    http.answer("http://site/square", encodeJpeg(square));
    loader.loadNewsfeedImageForShop("http://site/square", 1536);
    scheduler.advance(1s);
    // Twice 1536 is 3072, just under the 3200 of the file, so the bound still applies here.
    EXPECT_EQ(appVO.pictureCache.value("http://site/square").size(), QSize(3072, 3072));
    EXPECT_TRUE(std::ranges::all_of(http.requests, &HttpRequest::isFile)) << "a picture may take longer than a reply";
}

TEST_F(AssetLoaderManagerTest, PicturesAsShopOwnersUploadThemShowAndThoseTooLargeCountAsDoneWithoutAnError)
{
    const auto fileOf = [](QSize size, QImage::Format format, const char* type) {
        QImage picture(size, format);
        picture.fill(Qt::blue);
        QBuffer file;
        // The format has to be named, as a buffer has no file name from which it could be told.
        picture.save(&file, type);
        return file.data();
    };
    // A phone camera's default, a square mockup and one of 16 bits, each larger than any bound of a count of pixels.
    http.answer("http://site/phone", fileOf({3000, 4000}, QImage::Format_RGB32, "png"));
    http.answer("http://site/mockup", fileOf({3000, 3000}, QImage::Format_RGB32, "webp"));
    http.answer("http://site/deep", fileOf({2500, 3500}, QImage::Format_RGBX64, "png"));
    // This picture would have 400 million pixels. It is left out of the cache, yet it ends neither
    // the list nor the load with an error.
    http.answer("http://site/huge", progressiveDcOnlyJpeg({20000, 20000}));
    loader.loadShopItems(
        {product("http://site/phone", "http://site/mockup"), product("http://site/deep"), product("http://site/huge")},
        450);
    scheduler.advance(1s);
    EXPECT_THAT(heard, ElementsAre("complete")) << "a picture refused for its size is no error";
    EXPECT_THAT(appVO.pictureCache.keys(),
                testing::UnorderedElementsAre("http://site/phone", "http://site/mockup", "http://site/deep"));
    EXPECT_EQ(appVO.pictureCache.value("http://site/phone").size(), QSize(450, 600));
    EXPECT_EQ(appVO.pictureCache.value("http://site/mockup").size(), QSize(450, 450));
    EXPECT_EQ(appVO.pictureCache.value("http://site/deep").size(), QSize(450, 630));
    // The refused picture counts as done, so a shop that waits for its items is not held up by it.
    EXPECT_TRUE(loader.hasShopItems({product("http://site/huge")})) << "done, if left out";

    // One that would take more memory than the app has for decoding.
    http.answer("http://site/costly", fileOf({1000, 1000}, QImage::Format_RGB32, "png"));
    // Decoded at 4 bytes a pixel, the picture needs 4,000,000 bytes, and the decoder is given one
    // byte less.
    decoder.memory = 1000 * 1000 * 4 - 1;
    loader.loadShopItems({product("http://site/costly")}, 450);
    scheduler.advance(1s);
    // The second "complete" belongs to this load. Running out of memory adds no "error", just like
    // a refusal for size.
    EXPECT_THAT(heard, ElementsAre("complete", "complete"));
    EXPECT_FALSE(appVO.pictureCache.contains("http://site/costly"));
}

TEST_F(AssetLoaderManagerTest, PicturesAreFetchedAndDecodedOneAtATimeInTheOrderAsked)
{
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ShopProducts products;
    for (int picture = 1; picture <= 4; ++picture) {
        const QString address = QString("http://site/%1").arg(picture);
        // Each picture has an address of its own, since a repeated one would come from the cache
        // and make no request.
        http.answer(address, encodeJpeg(photo), 1s);
        products.push_back(product(address));
    }
    loader.loadShopItems(products, 100);
    for (int picture = 1; picture <= 4; ++picture) {
        // At the start of round 3, two pictures are decoded and cached and only the third is
        // requested. Fetching ahead would hold several files in memory at once, and would fail
        // here with more than one open request.
        EXPECT_EQ(http.openRequests(), 1);
        EXPECT_EQ(http.requests.back().url, QString("http://site/%1").arg(picture));
        EXPECT_EQ(decoder.decodes, picture - 1) << "its file is held until it is decoded";
        scheduler.advance(1s);
        EXPECT_EQ(appVO.pictureCache.keys().size(), picture);
    }
    EXPECT_THAT(heard, ElementsAre("complete"));
    EXPECT_EQ(progress, 1);
}

TEST_F(AssetLoaderManagerTest, NothingToLoadCompletesOnceTheCallHasReturned)
{
    loader.loadShopItems({product({})}, 100);
    // A caller may not be ready for the event before the call returns, so it has to come by way of
    // the scheduler. Advancing by 0 seconds runs what is already due.
    EXPECT_THAT(heard, ElementsAre());
    scheduler.advance(0s);
    EXPECT_THAT(heard, ElementsAre("complete"));
}

} // namespace
} // namespace zepta
