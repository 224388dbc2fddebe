/*
 * Follows a purchase from the back of a product card through the uploads and the site's payment
 * pages to its end, whether paid, declined, failed or given up. Buying uploads a snapshot of the
 * product, then the creation if it was not yet submitted, submits that, and opens the checkout
 * page with the ids the site returned. The tests share one rule: the snapshot file is temporary,
 * so afterwards the documents folder holds the creation alone. Helpers build on each other, from
 * showBackOfFirstCard() and buy() to reachCheckout(), which starts the app itself.
 */
#include "ShopFixture.h"

#include "share/ShareMenue.h"
#include "shell/AbstractContent.h"

namespace zepta {
namespace {

using testing::ElementsAre;

/// The device gallery holds one creation, which was never submitted, and the site takes uploads and submissions.
struct PurchaseTest : ShopFixture {
    PurchaseTest() { openSite(); }

    // Also puts the good answers back after a test has replaced them with a fault or a slow reply.
    void openSite()
    {
        app.http.answerWith(Config::URL_UPLOAD, [](const HttpRequest& request) {
            // Both uploads go to the same address, so the file name tells them apart. The
            // differing fids then show in the order which upload it refers to.
            const bool snapshot = request.upload->fileName.startsWith("zepta_purchase_");
            return HttpReply{true, snapshot ? R"({"uri": "a", "uri_full": "http://s/a", "fid": "snap"})"
                                            : R"({"uri": "b", "uri_full": "http://s/b", "fid": "art"})"};
        });
        app.http.answer(Config::URL_APPLY_CONTEST,
                        R"({"result": "success", "url": "http://s/7", "image_url": "http://s/7.jpg", "nid": "7"})");
    }

    void showBackOfFirstCard()
    {
        app.goTo(Section::devicegallery);
        app.tapBar(BarButton::plus);
        app.settle();
        app.tapText(Config::TEXT_SHOP_BUTTON);
        app.settle();
        flip();
    }

    void buy()
    {
        app.tapId("buy");
        app.settle();
    }

    // ASSERT_EQ returns from this helper alone, so a caller carries on after a failure here.
    void reachCheckout()
    {
        app.start();
        showBackOfFirstCard();
        buy();
        ASSERT_EQ(app.section(), Section::checkout);
    }

    // navigate() gives the page its new address and finishLoading() reports it as loaded; a
    // payment's end page is recognised by that address.
    void visitPage(const QString& address)
    {
        page().navigate(address);
        page().finishLoading();
        app.settle();
    }

    // The newsfeed may keep a view of its own alive, so the checkout's page is taken to be the
    // latest one made.
    FakeWebView& page() { return app.webViews.newest(); }
    std::optional<QString> ordered(const QString& key) { return formField(page().url.section('?', 1), key); }

    // Set before the constructor's body runs and so before any test starts the app. put() gives
    // back the path that the disk checks compare with.
    const QString creation =
        app.disk.put(app.disk.inDocuments("DCIM/Zepta/2024-06-01_10-00-00_duo.jpg"), encodeJpeg(picture({300, 400})));
    const QString payment = Config::SITE_URL + "/app/php/paypal/";
};

TEST_F(PurchaseTest, AFirstOrderSendsTheSnapshotThenTheCreationAndASecondOnlyASnapshot)
{
    reachCheckout();
    const auto uploads = app.http.requestsTo(Config::URL_UPLOAD);
    // The snapshot goes first and the creation second; other tests rely on this order when they
    // pick an upload by index.
    ASSERT_EQ(uploads.size(), 2U);
    EXPECT_EQ(decodeJpeg(uploads[0].upload->fileBytes).image.size(), QSize(432, 432));
    EXPECT_EQ(formField(formEncoded(uploads[0].upload->fields), "effect_id"), "product_snapshot");
    EXPECT_EQ(formField(app.http.requestsTo(Config::URL_APPLY_CONTEST).at(0).body, "submissionType"), "6");
    // field_order_image is the snapshot's fid from the upload, and file_nid is the nid that the
    // submission returned. With no address known, the guid stands in as the email.
    EXPECT_EQ(page().url, Config::ZEPTA_PAYPAL_CHECKOUT_PATH +
                              "title=Bag&price=19&desc=No%20description%20set&nid=1&category=all&email=" +
                              percentEncoded(app.appVO().guid()) + "&field_order_image=snap&file_nid=7");

    app.tapBar(BarButton::back);
    app.settle();
    flip();
    buy();
    EXPECT_EQ(app.section(), Section::checkout);
    // Two uploads from the first order plus one new snapshot make 3. The creation is already on
    // the site and is not sent again.
    EXPECT_EQ(app.http.requestsTo(Config::URL_UPLOAD).size(), 3U);
    EXPECT_THAT(app.disk.paths("/documents"), ElementsAre(creation));
}

TEST_F(PurchaseTest, ASwipeBesideTheMenuDoesNotChangeWhichCreationIsOrdered)
{
    // Dated nine days earlier, this one comes second in the gallery. Had the swipe moved on, its
    // file would have been uploaded.
    app.disk.put(app.disk.inDocuments("DCIM/Zepta/2024-01-01_10-00-00_space.jpg"), encodeJpeg(picture({300, 400})),
                 app.scheduler.dateTime().addDays(-9));
    app.start();
    app.goTo(Section::devicegallery);
    app.tapBar(BarButton::plus);
    app.settle();
    app.stage().swipe({10, 10}, SwipeDirection::left);
    app.tapText(Config::TEXT_SHOP_BUTTON);
    app.settle();
    flip();
    buy();
    // Index 1 is the creation, since the snapshot is uploaded first.
    EXPECT_EQ(app.http.requestsTo(Config::URL_UPLOAD).at(1).upload->fileName, "2024-06-01_10-00-00_duo.jpg");
}

TEST_F(PurchaseTest, ASizeIsAskedForAndEveryValueReachesTheSiteUnchanged)
{
    app.start();
    app.appVO().setFbEmail("me+shop@example.org");
    showBackOfFirstCard();
    swipe(SwipeDirection::left);
    flip();
    buy();
    EXPECT_TRUE(app.shows(Config::TEXT_SHOP_SIZE_WARNING));
    // Turning the card to its front and back again clears the warning.
    flip();
    flip();
    EXPECT_FALSE(app.shows(Config::TEXT_SHOP_SIZE_WARNING));

    // The later choice replaces the earlier one. Its plus sign has to arrive as %2B, because a
    // bare + in a query is read as a space.
    app.tapId("S");
    app.tapId("M+");
    buy();
    ASSERT_EQ(app.section(), Section::checkout);
    EXPECT_EQ(ordered("title"), "Shirt & tie #1");
    EXPECT_EQ(ordered("desc"), "50% + 50%");
    EXPECT_EQ(ordered("email"), "me+shop@example.org");
    EXPECT_TRUE(page().url.endsWith("&size=M%2B"));
}

TEST_F(PurchaseTest, AFailureAtAnyStepEndsOnItsMessage)
{
    // Each entry breaks one step and names the error it must end in. No round may get through the
    // submission, or the last one would have nothing left to submit and could not fail there.
    const std::pair<std::function<void()>, ErrorCode> faults[] = {
        {[&] { app.disk.failWrites(); }, ErrorCode::basic_error},
        {[&] { app.network.reachable = false; }, ErrorCode::network_error},
        {[&] { app.http.refuse(Config::URL_UPLOAD); }, ErrorCode::error_upload},
        {[&] { app.http.answer(Config::URL_UPLOAD, "<html>"); }, ErrorCode::generic_error},
        {[&] { app.http.siteAnswersProbe = false; }, ErrorCode::error_upload},
        {[&] { app.http.answer(Config::URL_APPLY_CONTEST, "<html>"); }, ErrorCode::db_error},
    };
    app.start();
    for (const auto& [fault, code] : faults) {
        SCOPED_TRACE(qPrintable(messageOf(code)));
        showBackOfFirstCard();
        // The fault comes after the card is up, so it hits the purchase and not the way to the
        // shop.
        fault();
        buy();
        expectError(code);
        EXPECT_THAT(app.disk.paths("/documents"), ElementsAre(creation));

        // The app is started once for all rounds, so each fault has to be undone before the next.
        app.disk.failWrites(false);
        app.network.reachable = app.http.siteAnswersProbe = true;
        openSite();
    }
}

TEST_F(PurchaseTest, TheBackKeyGivesUpARunningUpload)
{
    app.http.answer(Config::URL_UPLOAD, R"({"uri": "a", "fid": "snap"})", 6s);
    app.start();
    showBackOfFirstCard();
    buy();
    EXPECT_TRUE(app.shows(Config::TEXT_PROGRESS_PRODUCT));
    EXPECT_TRUE(app.isLocked());

    app.pressBack();
    // Well past the 6 s reply. If the late answer still counted, the creation would follow as a
    // second upload.
    app.wait(30s);
    EXPECT_EQ(app.section(), Section::devicegallery);
    EXPECT_EQ(app.http.requestsTo(Config::URL_UPLOAD).size(), 1U);
    EXPECT_THAT(app.disk.paths("/documents"), ElementsAre(creation));
}

/// The ends that are no failure; those are above, and the back key during the upload.
TEST_F(PurchaseTest, NoSnapshotIsLeftHoweverThePurchaseEnds)
{
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"paid",
         [&] {
             reachCheckout();
             visitPage(payment + "DoExpressCheckoutPayment.php?order=1");
         }},
        {"declined",
         [&] {
             reachCheckout();
             visitPage(payment + "APIError.php");
         }},
        {"page lost",
         [&] {
             reachCheckout();
             page().failLoading();
             app.settle();
         }},
        {"back from the checkout",
         [&] {
             reachCheckout();
             app.tapBar(BarButton::back);
             app.settle();
         }},
        {"window closed during the upload",
         [&] {
             app.http.answer(Config::URL_UPLOAD, R"({"uri": "a", "fid": "snap"})", 6s);
             app.start();
             showBackOfFirstCard();
             buy();
             // While the upload runs, the snapshot lies beside the creation, which makes two
             // files. Without this check the round could pass with nothing to clean up.
             ASSERT_EQ(app.disk.paths("/documents").size(), 2U);
             app.launch();
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        openSite();
        end();
        EXPECT_THAT(app.disk.paths("/documents"), ElementsAre(creation));
    }
}

TEST_F(PurchaseTest, OnlyTheSitesOwnEndPagesEndTheCheckoutAndOnlyAPaymentCanBeShared)
{
    reachCheckout();
    EXPECT_TRUE(app.shows(Config::TEXT_PAYPAL_WAIT));
    // The right file name on a foreign host does not count, nor does the site's own address when
    // the name appears just in its query.
    visitPage("https://bank.example/DoExpressCheckoutPayment.php");
    visitPage(payment + "startPayment.php?return=/DoExpressCheckoutPayment.php");
    EXPECT_EQ(app.bar(), "back");
    EXPECT_TRUE(page().shown);

    // A declined payment ends the checkout but leaves sharing off; a payment that comes after it
    // turns sharing on.
    visitPage(payment + "APIError.php?reason=declined");
    EXPECT_EQ(app.bar(), "devicegallery new (share)");
    visitPage(payment + "DoExpressCheckoutPayment.php?order=1");
    EXPECT_EQ(app.bar(), "devicegallery new share");

    app.tapBar(BarButton::share);
    app.wait(0.25s);
    EXPECT_FALSE(page().shown);
    EXPECT_GT(qGreen(app.screenshot().pixel(240, 20)), qRed(app.screenshot().pixel(240, 20)) + 100);
    app.settle();
    // A tap beside the menu neither closes it nor leaves the section.
    app.tapAt({240, 100});
    app.settle();
    EXPECT_EQ(app.section(), Section::sharepurchase);
    EXPECT_TRUE(app.main().shareMenue().isOpen());
    // The snapshot is 432 wide, so 216 is its middle. It sits at 240, the middle of the 480-wide
    // screen, and is drawn at full size.
    EXPECT_EQ(app.screenshot().pixel(240, 240), app.appVO().currentProductBitmapData.pixel(216, 216));
}

TEST_F(PurchaseTest, APaymentPageThatCannotBeHadEndsOnTheStoreMessageUnlessThePaymentHasEnded)
{
    reachCheckout();
    const std::size_t views = app.webViews.alive.size();
    page().failLoading();
    app.settle();
    expectError(ErrorCode::shop_error);
    EXPECT_EQ(app.webViews.alive.size(), views - 1);

    showBackOfFirstCard();
    buy();
    page().finishLoading();
    // An intermediate page has loaded but the payment is still open, so losing the page is an
    // error. Once the end page has been seen, as below, the same loss changes nothing.
    visitPage(payment + "confirmPayment.php");
    page().failLoading();
    app.settle();
    expectError(ErrorCode::shop_error);

    showBackOfFirstCard();
    buy();
    visitPage(payment + "DoExpressCheckoutPayment.php?order=1");
    page().failLoading();
    app.settle();
    EXPECT_EQ(app.section(), Section::checkout);
    EXPECT_EQ(app.bar(), "devicegallery new share");
}

TEST(SharePurchase, TheMenuLeavesTheWholeSnapshotInViewOnATablet)
{
    TestApp tablet(TestProfile::ipad);
    tablet.start();
    tablet.appVO().currentProductBitmapData = ShopFixture::picture({100, 100});
    tablet.goTo(Section::sharepurchase);

    // The snapshot is the content's last child, the one drawn on top.
    const QRectF snapshot = stageBounds(*tablet.main().controller().currentsectionContent().children().back());
    // y grows downwards, so the picture's lower edge has to lie above the top of the menu. The
    // width check below rules out reaching that by making the picture tiny.
    EXPECT_LT(snapshot.bottom(), tablet.appVO().stageHeight - tablet.main().shareMenue().getCurrentHeight());
    EXPECT_NEAR(snapshot.center().x(), tablet.appVO().stageWidth / 2, 1);
    EXPECT_GT(snapshot.width(), tablet.appVO().stageWidth / 2);
}

TEST_F(PurchaseTest, LeavingBeforeTheFirstPageShowsJustFadesOut)
{
    reachCheckout();
    const std::size_t views = app.webViews.alive.size();
    page().finishLoading();
    // The page has loaded but is not yet shown. The view goes at once, and the user lands back on
    // the card without a lock left over.
    app.wait(0.1s);
    app.pressBack();
    EXPECT_EQ(app.webViews.alive.size(), views - 1);
    app.settle();
    EXPECT_EQ(card(), "Bag");
    EXPECT_FALSE(app.isLocked());
}

} // namespace
} // namespace zepta
