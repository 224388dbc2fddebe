/*
 * Checks how the shop gets its product list and pictures, which products it shows, and how the
 * card carousel moves. The list and pictures are requested at the start of the app, and entering
 * the shop waits for what is still on its way or asks again for what failed or was dropped. The
 * site's answers must therefore be set before start(), or between start() and entry when the entry
 * itself is to fetch them. askForShop() leaves the test inside the waiting and the slide, while
 * card() names the product in front once the shop is up.
 */
#include "ShopFixture.h"

#include "display/DotComponent.h"
#include "shop/ShopContent.h"
#include "shop/ShopProduct.h"
#include "support/ForgedJpeg.h"

namespace zepta {
namespace {

using ShopContentTest = ShopFixture;

TEST_F(ShopContentTest, WaitsForWhatIsMissingThenSlidesInUnderTheLock)
{
    // The reply is slow enough to be still on its way when the shop is asked for.
    app.http.answer(photoUrl, encodeJpeg(picture({60, 60})), 12s);
    app.start();
    askForShop(app);
    app.wait(3.9s);
    EXPECT_TRUE(app.shows(Config::TEXT_PROGRESS_BAR_SHOP));
    EXPECT_EQ(app.bar(), "back new (shop)");
    EXPECT_FALSE(app.isLocked());

    // The card is now sliding in, which is when the lock holds. During the wait before it the user
    // could still leave.
    app.wait(0.75s);
    EXPECT_TRUE(app.isLocked());
    EXPECT_EQ(app.bar(), "back new (shop)");
    app.wait(0.1s);
    EXPECT_FALSE(app.isLocked());
    EXPECT_EQ(app.bar(), "back new shop");
    EXPECT_EQ(card(), "Bag");
    // Entering joins the request that is already running instead of sending a second one.
    EXPECT_EQ(app.http.requestsTo(photoUrl).size(), 1U);
}

TEST_F(ShopContentTest, AListThatFailedAtTheStartIsFetchedOnEntry)
{
    app.http.refuse(Config::DRUPAL_PRODUCTS_PATH_GET);
    app.start();
    EXPECT_EQ(app.section(), Section::newsfeed);

    app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"title": "Mug"}])", 5s);
    enterShop();
    EXPECT_TRUE(app.shows(Config::TEXT_PROGRESS_BAR_SHOP_INIT));
    app.settle();
    // With a single product, a swipe comes round to the same card and must still release the lock.
    swipe(SwipeDirection::left);
    EXPECT_EQ(card(), "Mug");
    EXPECT_FALSE(app.isLocked());
}

TEST_F(ShopContentTest, EveryDeadEndIsTheShopError)
{
    // In turn: no list, an unreadable one, an empty one, one with no product that fits, and a
    // picture that is refused after 10 s.
    const std::function<void()> faults[] = {
        [&] { app.http.refuse(Config::DRUPAL_PRODUCTS_PATH_GET); },
        [&] { app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, "<html>"); },
        [&] { app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, "[]"); },
        [&] { app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"min_width": 5000}])"); },
        [&] { app.http.refuse(photoUrl, 10s); },
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        // Restores the good answers first, so that each round has one fault.
        stock(app);
        fault();
        app.start();
        enterShop();
        expectError(ErrorCode::shop_error);
    }
}

TEST_F(ShopContentTest, APictureLeftOutForItsSizeLeavesItsCardPlainWhileOthersAreStillOnTheirWay)
{
    // The shop waits for all of them.
    app.http.refuse(Config::DRUPAL_PRODUCTS_PATH_GET);
    app.start();
    // The list was refused at the start, so both pictures are first asked for on entry.
    app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([
        {"nid": 1, "title": "Bag", "imageUrl": "http://site.example/huge.jpg"},
        {"nid": 2, "title": "Shirt", "imageUrl": "http://site.example/shirt.jpg"}])");
    // At 20000 x 20000 this is 400 million pixels, or 1.6 GB at four bytes each, so it is left out
    // instead of decoded. It arrives while the shirt is still 6 s away, and the shop must neither
    // fail nor open early.
    app.http.answer("http://site.example/huge.jpg", progressiveDcOnlyJpeg({20000, 20000}));
    app.http.answer("http://site.example/shirt.jpg", encodeJpeg(picture({60, 60})), 6s);
    enterShop();
    app.wait(6s);
    app.settle();
    EXPECT_EQ(app.section(), Section::shop);
    EXPECT_EQ(card(), "Bag");
    EXPECT_FALSE(app.appVO().pictureCache.contains("http://site.example/huge.jpg"));
    swipe(SwipeDirection::left);
    EXPECT_EQ(card(), "Shirt");
}

TEST_F(ShopContentTest, ALongerListThanTheDotsCanShowIsCutBeforeItsPicturesAreFetched)
{
    QStringList products;
    for (int product = 1; product <= 40; ++product)
        products.push_back(QString(R"({"title": "P%1", "imageUrl": "http://site.example/%1.jpg"})").arg(product));
    app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, '[' + products.join(',').toUtf8() + ']');
    app.start();
    enterShop();

    const int most = DotComponent::capacity(app.appVO());
    // The limit depends on the device. It has to be below 40 here, or nothing would be cut and the
    // test would prove nothing.
    EXPECT_THAT(most, testing::AllOf(testing::Gt(10), testing::Lt(40)));
    // A set, so that a picture requested twice still counts once.
    std::set<QString> fetched;
    for (const HttpRequest& request : app.http.requests)
        if (request.url.endsWith(".jpg"))
            fetched.insert(request.url);
    EXPECT_EQ(std::ssize(fetched), most);
    EXPECT_EQ(card(), "P1");
    // A swipe to the right from the first card wraps to the last, which shows where the list was
    // cut.
    swipe(SwipeDirection::right);
    EXPECT_EQ(card(), QString("P%1").arg(most));
}

TEST_F(ShopContentTest, WhatFitsIsChosenFromTheWholeListBeforeItIsCutToWhatTheShopShows)
{
    // More than the shop shows, of which none fits the shop's picture of 900 x 1200.
    const int listed = 40;
    // Taken in turn by product % 3: the first gets the category, the second the width, the third
    // is hidden.
    const QString misfits[] = {R"("hidden": true)", R"("category": "1:1")", R"("min_width": 5000)"};
    QStringList products;
    for (int product = 1; product <= listed; ++product)
        products.push_back(QString(R"({"title": "No%1", %2, "imageUrl": "http://site.example/no%1.jpg"})")
                               .arg(product)
                               .arg(misfits[product % std::size(misfits)]));
    // The fitting products come after all 40 misfits, so cutting the list first would leave none
    // to show.
    for (int product = 1; product <= listed; ++product) {
        const QString photo = QString("http://site.example/fits%1.jpg").arg(product);
        products.push_back(QString(R"({"title": "Fits%1", "imageUrl": "%2"})").arg(product).arg(photo));
        app.http.answer(photo, encodeJpeg(picture({60, 60})));
    }
    app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, '[' + products.join(',').toUtf8() + ']');
    app.start();
    enterShop();

    const int most = DotComponent::capacity(app.appVO());
    ASSERT_LT(most, listed);
    EXPECT_EQ(app.section(), Section::shop);
    EXPECT_EQ(card(), "Fits1");
    swipe(SwipeDirection::right);
    EXPECT_EQ(card(), QString("Fits%1").arg(most));
    // The last product shown has its picture fetched, and the next one, which fits but is cut,
    // does not.
    EXPECT_THAT(app.http.requestsTo(QString("http://site.example/fits%1.jpg").arg(most)), testing::SizeIs(1));
    EXPECT_THAT(app.http.requestsTo(QString("http://site.example/fits%1.jpg").arg(most + 1)), testing::IsEmpty());
}

TEST_F(ShopContentTest, PicturesThatTheCacheLetGoAreFetchedAgainOnTheNextVisit)
{
    app.start();
    enterShop();
    app.tapBar(BarButton::back);
    app.settle();
    app.appVO().pictureCache = PictureCache(); // As when newer pictures have pushed them out.

    enterShop();
    EXPECT_EQ(app.http.requestsTo(photoUrl).size(), 2U);
    EXPECT_EQ(app.appVO().pictureCache.value(photoUrl).size(), QSize(60, 60));
    EXPECT_EQ(card(), "Bag");
}

TEST_F(ShopContentTest, PicturesThatArriveAfterTheUserLeftChangeNothing)
{
    app.http.answer(photoUrl, encodeJpeg(picture({60, 60})), 20s);
    app.start();
    enterShop();
    app.tapBar(BarButton::back);
    app.settle();
    const QString bar = app.bar();
    // Long enough for the picture to arrive with the shop already left. It must not bring back the
    // shop's bar or lock.
    app.wait(20s);
    EXPECT_EQ(app.section(), Section::devicegallery);
    EXPECT_EQ(app.bar(), bar);
    EXPECT_FALSE(app.isLocked());
}

TEST_F(ShopContentTest, TheCarouselWrapsAndKeepsItsPlaceWhileThatProductFits)
{
    app.start();
    enterShop();
    swipe(SwipeDirection::right);
    EXPECT_EQ(card(), "Poster");
    // A vertical swipe does not move the carousel, so the swipe to the left starts from the last
    // card and wraps to the first.
    swipe(SwipeDirection::up);
    swipe(SwipeDirection::left);
    EXPECT_EQ(card(), "Bag");

    swipe(SwipeDirection::right);
    enterShop();
    EXPECT_EQ(card(), "Poster");
    // One below the 900 of the usual picture, Poster no longer fits, so the carousel falls back to
    // the first card.
    enterShop(899);
    EXPECT_EQ(card(), "Bag");
}

TEST_F(ShopContentTest, TheBarFollowsTheFaceAndACardComesBackOnItsFront)
{
    app.start();
    enterShop();
    app.tapAt({240, 400});
    app.settle();
    EXPECT_EQ(app.bar(), "back new [shop]");
    app.tapText("NO DESCRIPTION SET");
    app.settle();
    EXPECT_EQ(app.bar(), "back new shop");

    flip();
    EXPECT_TRUE(app.shows(Config::TEXT_SHOP_NOW_BUTTON));
    // The card was left on its back; coming round to it again shows the front, and the bar agrees.
    swipe(SwipeDirection::left);
    swipe(SwipeDirection::right);
    EXPECT_EQ(app.bar(), "back new shop");
    EXPECT_FALSE(app.shows(Config::TEXT_SHOP_NOW_BUTTON));
}

TEST_F(ShopContentTest, TheBackKeyDuringAMoveKeepsTheLockUntilTheNextSectionShows)
{
    app.start();
    // Three moves to interrupt: a swipe between cards, a turn of the card, and the shop sliding
    // in.
    const std::function<void()> moves[] = {
        [&] { app.swipe(SwipeDirection::left); },
        [&] { app.tapBar(BarButton::shop); },
        [&] {
            askForShop(app);
            app.wait(1.3s);
        },
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(&move - moves);
        enterShop();
        move();
        app.wait(0.1s);
        app.pressBack();
        // The interrupted move would have ended by now. Its end must not release the lock, which
        // belongs to the change of section under way.
        app.wait(0.85s);
        EXPECT_TRUE(app.isLocked());
        app.settle();
        EXPECT_EQ(app.section(), Section::devicegallery);
        EXPECT_FALSE(app.isLocked());
    }
}

TEST_F(ShopContentTest, WordyProductsFitTheCardOnEveryDevice)
{
    const QString title = "An extraordinarily large stretched canvas";
    const QString description = QString("HAND MADE AND BUILT TO LAST. ").repeated(8);
    // Nine sizes, joined with commas below as the site sends them.
    const QStringList sizes{"30x40cm", "S", "M", "L", "XL", "2XL", "3XL", "4XL", "5XL"};
    for (const TestProfile& profile : TestProfile::all()) {
        SCOPED_TRACE(profile.name);
        TestApp shop(profile);
        shop.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET,
                         QString(R"([{"title": "%1", "price": 9, "description": "%2", "size": "%3"}])")
                             .arg(title, description, sizes.join(','))
                             .toUtf8());
        shop.start();
        askForShop(shop);
        shop.settle();
        shop.tapBar(BarButton::shop);
        shop.settle();

        const ShopProduct& shown = *shop.main().controller().shopContent->currentItem();
        // The card's width with one unit of slack on each side, down to the top of the main menu.
        const QRectF column(shown.nativeX - 1, 0, shown.getWidth() + 2, shop.main().mainMenue().y());
        double bottom = 0;
        // Listed from top to bottom: each text has to begin at or below the end of the one before,
        // so an overlap fails as well as an overflow.
        for (const QString& text : {Config::SHOP_HEADLINE, description, sizes.first(), Config::TEXT_SHOP_NOW_BUTTON,
                                    title + "    9" + titleTail}) {
            const Node* node = shop.findText(text);
            ASSERT_TRUE(node) << qPrintable(text);
            const QRectF bounds = stageBounds(*node);
            EXPECT_TRUE(column.contains(bounds) && bounds.top() >= bottom) << qPrintable(text);
            bottom = bounds.bottom();
        }
    }
}

} // namespace
} // namespace zepta
