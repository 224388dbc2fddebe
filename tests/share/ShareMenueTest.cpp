#include "SharingFixture.h"

#include "controller/MainController.h"
#include "controller/ShareFlow.h"
#include "events/ApplicationEvent.h"
#include "platform/scene/Bitmap.h"
#include "share/EmailInputPromptCustom.h"
#include "share/ShareMenue.h"

namespace zepta {
namespace {

using enum SocialResult::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The text with a quote and its hashtag, joined by `between`, replaced by "<quote>".
QString withoutQuote(QString text, const QString& between = {})
{
    // A quote is replaced only together with its own hashtag, so a mismatched pair stays in the
    // text and fails the comparison.
    for (const Config::Quote& row : Config::ZEPTA_QUOTES)
        text.replace(row.quote + between + row.hashtag, "<quote>");
    return text;
}

struct Sharing : SharingFixture {
    // Lists the menu's buttons in the order of the ids below, not of the screen. One that is shown
    // but takes no touch stands in brackets, and one that is absent is left out.
    QString buttons()
    {
        QStringList ids;
        for (const char* id : {"zepta", "shop", "instagram", "facebook", "twitter", "pinterest", "email", "share"}) {
            if (const Node* button = app.findId(id))
                ids << (button->touchable() ? QString(id) : '(' + QString(id) + ')');
        }
        return ids.join(' ');
    }

    // Logging in takes two answers, the login and the profile. The overlay has to stay up through
    // both, because the post comes after them.
    void logInToFacebook()
    {
        EXPECT_TRUE(overlayIsUp());
        app.social.answer({facebookLoggedIn});
        app.social.answer({.kind = facebookRequestAnswered, .graphPath = "me"});
        EXPECT_TRUE(overlayIsUp());
    }

    void openMenuAfterPurchase()
    {
        app.start();
        // The size differs from the 60 by 40 of the creation's picture, so a test can tell which
        // of the two was shared.
        app.appVO().currentProductBitmapData = decodeImage(jpegOf({50, 70})).image;
        app.goTo(Section::sharepurchase);
    }

    // An empty text means that no dialog is expected. Whatever is open gets closed with its first
    // button, and afterwards neither the overlay nor the input lock may remain.
    void expectShareEnded(const QString& dialog = {})
    {
        EXPECT_EQ(app.dialogs.message(), dialog);
        // The check for a fatal failure ends the loop if a dialog cannot be closed, which would
        // otherwise run forever.
        while (app.dialogs.isOpen() && !HasFatalFailure())
            app.dialogs.press(app.dialogs.shown.back().buttons.first());
        EXPECT_FALSE(overlayIsUp() || app.isLocked());
    }
};

TEST_F(Sharing, ThePanelFollowsTheSubmittedList)
{
    openMenuInGallery();
    EXPECT_EQ(buttons(), "zepta shop facebook twitter email share");
    app.saveScreenshot("menu-before");

    // Once listed with its links, the creation can no longer be submitted or mailed, and Pinterest
    // comes in.
    listAsSubmitted();
    openMenuInGallery();
    EXPECT_EQ(buttons(), "shop facebook twitter pinterest share");

    // An entry with a name but no links: the contest button stays visible without taking touches,
    // and the buttons that need the links are gone.
    app.store.items["submitted"] = CREATION;
    openMenuInGallery();
    EXPECT_EQ(buttons(), "(zepta) share");
    app.saveScreenshot("menu-gallery");
    app.tapText(Config::TEXT_ZEPTA_BUTTON_DONE);
    app.settle();
    EXPECT_FALSE(app.shows(Config::ND_CONTEST_MAIL_TITLE));

    // A file that is not in the list brings the contest button back to life.
    app.main().shareMenue().checkButtonStatus("/new_duo.jpg");
    app.tapText(Config::TEXT_ZEPTA_BUTTON);
    EXPECT_TRUE(app.main().emailInput().isOpen());
}

TEST_F(Sharing, TheShopIsOfferedOnlyWithAProductThatFits)
{
    // Refused while the app starts, so the first round meets the shop without products, although
    // its 1200 by 900 exceeds the 300 by 900 that opens the shop in the last round.
    app.http.refuse(Config::DRUPAL_PRODUCTS_PATH_GET);
    app.start();
    revealPage();
    serveSite();
    for (const auto& [dimensions, label] : {std::pair("1200,900", Config::TEXT_SHOP_BUTTON_INACTIVE),
                                            {"299,900", Config::TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS},
                                            {"", Config::TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS},
                                            {"300,900", Config::TEXT_SHOP_BUTTON}}) {
        // Puts away the menu that the round before left open.
        tapBesideMenu();
        tapCreationInPage(dimensions);
        app.settle();
        app.tapText(label);
        app.settle();
        EXPECT_EQ(app.section() == Section::shop, label == Config::TEXT_SHOP_BUTTON) << dimensions;
    }
    // The width comes from the dimensions the page sent, not from the downloaded picture, which is
    // only 60 by 40.
    EXPECT_EQ(app.appVO().shopImageWidth, 300);
    EXPECT_EQ(app.appVO().shopImage->image().size(), QSize(60, 40));
}

TEST_F(Sharing, ANewsfeedCreationTooLargeForTheCacheAtFullSizeCanBeOrdered)
{
    app.http.answer(IMAGE, jpegOf({3000, 4000}));
    app.start();
    app.appVO().pictureCache = PictureCache(16 << 20); // less than the creation's 46 MiB at full size
    revealPage();
    tapCreationInPage("3000,4000");
    app.settle();
    app.tapText(Config::TEXT_SHOP_BUTTON);
    app.settle();

    EXPECT_EQ(app.section(), Section::shop);
    // The width kept for the order is still that of the full creation, although the picture held
    // in memory is smaller.
    EXPECT_EQ(app.appVO().shopImageWidth, 3000);
    ASSERT_TRUE(app.appVO().shopImage);
    // The picture is fitted into a square of twice the stage's width. With a side of 640, for
    // example, 3000 by 4000 would become 480 by 640.
    const double side = 2 * app.appVO().stageWidth;
    EXPECT_EQ(app.appVO().shopImage->image().size(), QSize(3000, 4000).scaled(side, side, Qt::KeepAspectRatio));
    EXPECT_THAT(app.texts().filter("Bag"), SizeIs(1));
}

TEST_F(Sharing, EachNetworkGetsItsTextAndEachResultItsDialog)
{
    // The tweet has a fixed text without a quote, and the share sheet gets no link to the page. A
    // sent tweet, a saved mail and a cancelled sheet end without a dialog.
    const struct {
        const char* id;
        QString text;
        SocialResult::Kind result;
        QString dialog;
    } shares[] = {
        {"twitter", Config::SHARE_TEXT_TWITTER + PAGE, tweetFinished, {}},
        {"twitter", Config::SHARE_TEXT_TWITTER + PAGE, tweetFailed, Config::SHARE_FAILED_MESSAGE},
        {"email", "<quote>" + Config::ZEPTA_HASH + PAGE, mailSent, Config::SHARE_SUCCESS_MESSAGE},
        {"email", "<quote>" + Config::ZEPTA_HASH + PAGE, mailSaved, {}},
        {"email", "<quote>" + Config::ZEPTA_HASH + PAGE, mailFailed, Config::SHARE_FAILED_MESSAGE},
        {"share", "<quote>" + Config::ZEPTA_HASH, sheetCanceled, {}},
    };
    // The button for Instagram appears only if the app is installed.
    app.instagram.installed = true;
    openMenuInGallery();
    app.appVO().drupalFileURL = PAGE;
    for (const auto& [id, text, result, dialog] : shares) {
        choose(id);
        ASSERT_THAT(app.social.shared, SizeIs(1));
        // Taking the list empties it, so the count of one holds in each round.
        const SharedPicture shared = std::exchange(app.social.shared, {}).front();
        // The network's name equals the button's id, so one comparison covers both name and text.
        EXPECT_EQ(shared.network + withoutQuote(shared.text), id + text);
        // 0xC4 is 196, so 193 to 199 passes, which leaves room for small losses in encoding.
        EXPECT_NEAR(qGreen(shared.image.pixel(shared.image.rect().center())), 0xC4, 3);
        EXPECT_TRUE(overlayIsUp());
        app.social.answer({result});
        expectShareEnded(dialog);
    }
    EXPECT_THAT(app.analytics.hits, testing::IsSupersetOf({"event|sharemenu|click|email", "social|mail|MAIL_SENT|"}));

    choose("instagram");
    EXPECT_EQ(withoutQuote(app.instagram.shared.at(0).text), "<quote>" + Config::ZEPTA_HASH);
    // No network answers here; handing the picture over already ends the share.
    expectShareEnded();
}

TEST_F(Sharing, AServiceThatIsMissingSaysSo)
{
    app.social.mailAvailable = false;
    openMenuInGallery();
    choose("email");
    // Missing mail ends the share without a dialog, unlike the three services further down.
    expectShareEnded();

    listAsSubmitted();
    openMenuInGallery();
    choose("pinterest");
    // Pinterest receives the web addresses of picture and page rather than the picture itself.
    EXPECT_THAT(app.pinterest.pins, ElementsAre(QStringList{IMAGE, PAGE, Config::ZEPTA_HASH}));
    expectShareEnded();

    app.social.tweetSheetAvailable = app.social.shareSheetAvailable = app.pinterest.available = false;
    for (const QString id : {"twitter", "pinterest", "share"}) {
        choose(id);
        expectShareEnded(id == "twitter" ? Config::ND_TWITTER_NOT_AVAILABLE_MESSAGE
                                         : Config::ND_SERVICE_NOT_AVAILABLE_MESSAGE);
    }
    EXPECT_THAT(app.social.shared, IsEmpty());
}

TEST_F(Sharing, FacebookAsksLogsInAndThenPostsToTheAlbum)
{
    // Being logged in already does not spare the album post a login, as the logins counted below
    // show.
    app.social.loggedIn = true; // from the last run
    listAsSubmitted();
    openMenuInGallery();
    const auto askAndAnswer = [this](const QString& button) {
        choose("facebook");
        EXPECT_EQ(app.dialogs.message(), Config::ND_FACEBOOKPOST_MESSAGE_ALBUM);
        app.dialogs.press(button);
        app.settle();
    };
    askAndAnswer("NO WAY");
    expectShareEnded();

    askAndAnswer("YES");
    app.social.answer({facebookLoginCanceled});
    expectShareEnded();

    askAndAnswer("YES");
    // The cancelled login and this one.
    EXPECT_THAT(app.social.logins, SizeIs(2));
    logInToFacebook();
    // The request before it, at index 0, asks for the profile.
    const GraphRequest post = app.social.requests.at(1);
    EXPECT_EQ(post.method + ' ' + post.path + ' ' + post.permission, "POST me/photos publish_actions");
    // Here a space joins quote and hashtag, while the texts in the other tests have nothing
    // between them.
    EXPECT_EQ(withoutQuote(post.parameters.at(0).second, " "), "<quote>" + Config::ZEPTA_HASH + PAGE);
    EXPECT_EQ(post.parameters.at(1).second, IMAGE);
    app.social.answer({facebookRequestFailed});
    expectShareEnded(Config::ND_FB_POST_PHOTO_ERROR_MESSAGE);
}

TEST_F(Sharing, ACanceledLoginDropsThePostThatWaitedForIt)
{
    listAsSubmitted();
    openMenuInGallery();
    choose("facebook");
    app.dialogs.press("YES");
    app.settle();
    ASSERT_THAT(app.social.logins, SizeIs(1));
    app.social.answer({facebookLoginCanceled});
    app.settle();
    EXPECT_FALSE(overlayIsUp());
    // A request answered later, for whatever else, posts nothing.
    app.social.answer({.kind = facebookRequestAnswered, .graphPath = "me"});
    app.settle();
    EXPECT_THAT(app.social.logins, SizeIs(1));
    // The answer about "me" is what releases a waiting post, so one that had outlived the
    // cancelled login would be sent here.
    EXPECT_THAT(app.social.requests, IsEmpty());
    EXPECT_FALSE(overlayIsUp());
}

TEST_F(Sharing, TheEndOfAShareReachesTheMainClassAsAnEventOfTheNavigation)
{
    listAsSubmitted();
    openMenuInGallery();
    MainController& controller = app.main().controller();
    choose("facebook");
    app.dialogs.press("YES");
    app.settle();
    ASSERT_THAT(app.social.logins, SizeIs(1));
    // The events alone make the post that waits for the login, and end the share.
    app.social.loggedIn = true;
    controller.dispatch(ApplicationEvent::ON_FB_REQUEST_RESPONSE);
    ASSERT_THAT(app.social.requests, SizeIs(1));
    EXPECT_EQ(app.social.requests.front().path, "me/photos");
    // Sending the post does not end the share; the overlay waits for its result.
    EXPECT_TRUE(overlayIsUp());
    controller.dispatch(ApplicationEvent::HIDE_OVERLAY);
    app.settle();
    EXPECT_FALSE(overlayIsUp());

    // And the navigation sends them for the results of the networks.
    QStringList heard;
    // Declared after the list that the listeners write to, so they are gone before it is.
    Handles listeners;
    listeners += controller.listen(ApplicationEvent::HIDE_OVERLAY, [&heard] { heard << "HIDE_OVERLAY"; });
    listeners +=
        controller.listen(ApplicationEvent::ON_FB_REQUEST_RESPONSE, [&heard] { heard << "ON_FB_REQUEST_RESPONSE"; });
    // Logging in or out sends neither event. Only the answer about the profile releases a waiting
    // post, and the results from there on take the overlay down.
    const std::pair<SocialResult, QString> rows[] = {
        {{facebookLoggedIn}, ""},
        {{facebookLoggedOut}, ""},
        {{.kind = facebookRequestAnswered, .graphPath = "me"}, "ON_FB_REQUEST_RESPONSE"},
        {{facebookRequestFailed}, "HIDE_OVERLAY"},
        {{facebookLoginCanceled}, "HIDE_OVERLAY"},
        {{tweetFinished}, "HIDE_OVERLAY"},
        {{mailFailed}, "HIDE_OVERLAY"},
        {{sheetShared}, "HIDE_OVERLAY"},
    };
    for (const auto& [result, events] : rows) {
        app.social.answer(result);
        EXPECT_EQ(std::exchange(heard, {}).join(' '), events) << int(result.kind);
    }
}

TEST_F(Sharing, AnInvitationWaitsForTheLogin)
{
    app.start();
    app.main().shareFlow().inviteFriends = true;
    app.social.answer({facebookLoggedIn});
    // The second login brings no second invitation: the wish is used up by the first.
    app.social.answer({facebookLoggedIn});
    EXPECT_THAT(app.social.invitations, ElementsAre(Config::INVITE_FRIENDS_TEXT));
}

TEST_F(Sharing, TheNewsfeedPostsAStoryAndDownloadsWhatItAttaches)
{
    openMenuInNewsfeed();
    // For a story on the wall this is enough; no login is asked for, unlike for the album.
    app.social.loggedIn = true;
    choose("facebook");
    EXPECT_EQ(app.dialogs.message(), Config::ND_FACEBOOKPOST_MESSAGE_WALL);
    app.dialogs.press("YES");
    app.settle();
    // A story refers to the page and the picture by address, so nothing is downloaded for it.
    EXPECT_EQ(app.social.stories.at(0).link + app.social.stories.at(0).picture, PAGE + IMAGE);
    app.social.answer({.kind = facebookDialogFinished, .json = R"({"post_id":1})"});
    expectShareEnded(Config::ND_FB_POST_PHOTO_SUCCESS_MESSAGE);

    choose("share");
    // The share sheet takes the picture itself, which has to be downloaded first.
    EXPECT_EQ(app.social.shared.at(0).image.size(), QSize(60, 40));

    // The download now succeeds but yields no picture. Each button then reports an error code of
    // its own, and the shop must not have been opened.
    app.http.answer(IMAGE, "<html>");
    for (const auto& [id, code] : {std::pair("share", ErrorCode::share_error), {"shop", ErrorCode::shop_error}}) {
        openMenuInNewsfeed();
        choose(id);
        expectError(code);
        EXPECT_THAT(app.analytics.hits, testing::Not(Contains("view|shop")));
    }
}

TEST_F(Sharing, AfterAPurchaseEveryButtonEndsWithTheOverlayDown)
{
    openMenuAfterPurchase();
    // Here a tap beside the menu must not put it away, as the buttons are still needed below.
    tapBesideMenu();
    choose("pinterest");
    // The product exists only as a bitmap here, and Pinterest answers as a missing service
    // although it was not switched off.
    expectShareEnded(Config::ND_SERVICE_NOT_AVAILABLE_MESSAGE);

    // After a purchase there is no question about album or wall; the login follows at once.
    choose("facebook");
    logInToFacebook();
    const SharedPicture post = app.social.shared.at(0);
    EXPECT_EQ(post.text, Config::SHARE_TEXT_TWITTER_PURCHASE + Config::ZEPTA_HASH);
    EXPECT_EQ(post.image.size(), QSize(50, 70));
    // This answer has no post_id and still leads to the dialog of success.
    app.social.answer({.kind = facebookRequestAnswered, .graphPath = "me/photos"});
    expectShareEnded(Config::SHARE_SUCCESS_MESSAGE);

    // Gives the shop a picture and a size to work with, which opening the menu after a purchase
    // does not provide.
    app.appVO().shopImage = make<Bitmap>(post.image);
    app.appVO().shopImageWidth = app.appVO().shopImageHeight = 300;
    choose("shop");
    EXPECT_EQ(app.section(), Section::shop);
    expectShareEnded();
}

TEST_F(Sharing, TheBackKeyEndsAShareThatHasNotLeftTheApp)
{
    openMenuInGallery();
    // Nothing settles between the tap and the back key, so the share is caught while it is still
    // inside the app.
    app.tapId("email");
    app.pressBack();
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_THAT(app.social.shared, IsEmpty());
    expectShareEnded();
}

TEST_F(Sharing, TheBackKeyLeavesTheWaitForAPictureOfTheNewsfeedWhereItBegan)
{
    // With a delay of ten minutes, the back key surely finds the download still running.
    app.http.answer(IMAGE, jpegOf({60, 40}), 600s);
    for (const char* id : {"share", "shop"}) {
        openMenuInNewsfeed();
        choose(id);
        ASSERT_TRUE(overlayIsUp()) << id;
        app.pressBack();
        app.settle();
        // The key must end the wait, not the app.
        EXPECT_FALSE(app.application.exited) << id;
        EXPECT_FALSE(overlayIsUp() || app.isLocked()) << id;
        // Lets the late picture arrive, which must neither share it, open the shop nor raise the
        // overlay again.
        app.wait(600s);
        EXPECT_EQ(app.section(), Section::newsfeed) << id;
        EXPECT_FALSE(overlayIsUp()) << id;
        EXPECT_THAT(app.social.shared, IsEmpty()) << id;
    }
}

TEST_F(Sharing, ATapRightAfterTheBackKeyOpensNothingOverTheNextSection)
{
    openMenuInGallery();
    app.tapId("share");
    app.pressBack(); // Closes the overlay, which on its own would unlock input.
    // Input has to stay locked until the change of section is over, or the tap below would open
    // the contest's prompt on top of the next section.
    EXPECT_TRUE(app.isLocked());
    choose("zepta");
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_FALSE(app.shows(Config::ND_CONTEST_MAIL_TITLE));
}

TEST_F(Sharing, AnAnswerThatComesAsTheSectionIsLeftPutsUpNoOverlay)
{
    openMenuInNewsfeed();
    choose("facebook");
    // The page's error sends the app home while the question about Facebook is still open, so the
    // button pressed next answers for a section that is being left.
    page().sendMessage(R"({"error":"down"})");
    app.dialogs.press(Config::ND_FACEBOOKPOST_BUTTON_PROCEED);
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
    EXPECT_FALSE(overlayIsUp());
}

TEST_F(Sharing, AMenuThatIsSlidingAwayStartsNothing)
{
    openMenuInNewsfeed();
    // This tap beside the menu starts its way out. After 0.05 seconds the buttons may still be on
    // the screen, but they must no longer start a share.
    app.tapAt({10, 10});
    app.wait(0.05s);
    choose("share");
    EXPECT_THAT(app.social.shared, IsEmpty());
    expectShareEnded();
}

} // namespace
} // namespace zepta
