/*
 * Browses the gallery of submitted pictures against a simulated site that builds its pages and
 * images from a number. The number runs through the page address, the picture address and the nid,
 * so tests can tell from appVO which slide is shown. Pictures arrive one by one at a fixed pace,
 * and many checks depend on that timing. Later tests change the site while the gallery is open,
 * then share or print the slide on show. The last test covers the separate tumblr section.
 */
#include "SharingFixture.h"

#include "display/FittedBitmap.h"
#include "share/GalleryItem.h"
#include "share/TumblrContent.h"

#include <QJsonArray>
#include <QJsonObject>

#include <set>

namespace zepta {
namespace {

using enum SwipeDirection;
using testing::ElementsAre;
using testing::IsEmpty;

/// A site whose submissions are numbered from 1, and listed newest first. The even ones are wide, the odd ones tall.
struct Usergallery : SharingFixture {
    static inline const QString PICTURES = "http://site.example/mid/";
    static inline const QString PAGES = "http://site.example/creation/";
    static constexpr Seconds PICTURE_TIME = 0.1s;

    Usergallery()
    {
        // Reads newest at the time of the request, so a change during a visit shifts the later
        // pages. With 30 submissions, offset 0 gives 30 to 11 and offset 20 gives 10 to 1.
        app.http.answerWith(Config::ZEPTA_URL_GALLERY_DRUPAL, [this](const HttpRequest& request) {
            const int offset = formField(request.url.section('?', 1), "offset")->toInt();
            QJsonArray rows;
            for (int number = newest - offset; number > 0 && rows.size() < 20; --number)
                rows.append(row(number));
            return HttpReply{.ok = true, .body = json::write(rows)};
        });
        const auto picture = [this](const HttpRequest& request) {
            const int number = request.url.section('/', -1).toInt();
            const QSize size = number % 2 == 0 ? QSize(320, 160) : QSize(50, 100);
            // A broken picture is still a successful reply; it fails only when its bytes are
            // decoded.
            return HttpReply{.ok = true, .body = broken.contains(number) ? "<html>" : jpegOf(size)};
        };
        app.http.answerWith(PICTURES, picture, PICTURE_TIME);
    }

    QJsonObject row(int number)
    {
        const QString id = QString::number(number);
        // A number without a place gets an empty object here, so its row has neither city nor
        // country.
        QJsonObject fields = places[number];
        fields["url"] = PAGES + id;
        fields["image-url-mid"] = PICTURES + id;
        fields["nid"] = id;
        return fields;
    }

    // The listing and the count are separate answers and have to change together.
    void serveSubmissions(int count)
    {
        newest = count;
        serveCount(count);
    }

    /// Ends as the section has faded in, just before the first picture.
    void enter(int submissions)
    {
        serveSubmissions(submissions);
        app.start();
        app.main().changeSection(Section::usergallery);
        app.wait(0.65s);
    }

    void browse(int submissions)
    {
        enter(submissions);
        app.wait(6s);
    }

    int shown() { return app.appVO().drupalFileURL.mid(PAGES.size()).toInt(); }
    QRectF picture() { return stageBounds(app.appVO().currentUserGalleryItem->content()); }
    // Empty when no loading status is shown, since value(0) does not fail on an empty list.
    QString status() { return app.texts().filter("LOADING ").value(0); }

    // Half a second lets the flip finish; a swipe made during a flip is ignored.
    void flip(SwipeDirection direction, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            app.swipe(direction);
            app.wait(0.5s);
        }
    }

    /// The submissions from the one on show to the last.
    std::vector<int> browseToTheEnd()
    {
        std::vector<int> seen{shown()};
        // Only eight swipes in a row without a new slide count as the end. That is four seconds,
        // which gives a further page time to load.
        for (int inVain = 0; inVain < 8;) {
            flip(left);
            inVain = shown() == seen.back() ? inVain + 1 : 0;
            if (inVain == 0)
                seen.push_back(shown());
        }
        return seen;
    }

    // What browseToTheEnd() should return: first down to 1 without the broken ones.
    std::vector<int> soundOnesFrom(int first) const
    {
        std::vector<int> numbers;
        for (int number = first; number > 0; --number) {
            if (!broken.contains(number))
                numbers.push_back(number);
        }
        return numbers;
    }

    QStringList pageQueries()
    {
        QStringList queries;
        for (const HttpRequest& request : app.http.requestsTo(Config::ZEPTA_URL_GALLERY_DRUPAL))
            queries << request.url.section('?', 1);
        return queries;
    }

    int newest = 0;
    std::set<int> broken;
    std::map<int, QJsonObject> places;
};

TEST_F(Usergallery, TheFirstPictureOpensTheGalleryWhileTheOthersLoad)
{
    enter(30);
    EXPECT_EQ(app.bar(), "devicegallery new (share)");
    EXPECT_THAT(app.texts(), ElementsAre(Config::TEXT_USER_GALLERY));
    // Differs from the 30 that the site counts, so the check below shows that this value was taken
    // over with the first picture.
    app.appVO().galleryLoadedCount = "31";

    app.wait(PICTURE_TIME);
    EXPECT_EQ(app.bar(), "devicegallery new share");
    // The page holds 20, so one loaded picture leaves 19 and three more leave 16.
    EXPECT_EQ(status(), "LOADING 19 MORE...");
    EXPECT_EQ(app.appVO().drupalImageFileURL, PICTURES + "30");
    EXPECT_EQ(app.appVO().galleryCount(), "31");
    app.wait(3 * PICTURE_TIME);
    EXPECT_EQ(status(), "LOADING 16 MORE...");
    EXPECT_TRUE(app.shows(Config::HINT_BOX_TEXT_SWIPE_NEXT));

    app.wait(3.6s);
    // The filter is case sensitive: the capital E occurs in those texts but not in "From the
    // Unknown".
    EXPECT_THAT(app.texts().filter("E"), IsEmpty()) << "hint, info box and status have gone";
    EXPECT_TRUE(app.shows("From the Unknown"));
    app.wait(1s);
    EXPECT_FALSE(app.shows("From the Unknown"));
    EXPECT_EQ(shown(), 30);
}

TEST_F(Usergallery, SwipesFlipBetweenTheEndsAndEachSlideTellsItsPlace)
{
    // A missing country makes the place unknown even if the city is known, whereas an empty city
    // leaves "From Italy".
    places[3] = {{"city", "Oslo"}, {"country", QJsonValue::Null}};
    places[2] = {{"city", "Rome"}, {"country", "Italy"}};
    places[1] = {{"city", ""}, {"country", "Italy"}};
    browse(3);
    // The slides have the height above the main menu to themselves.
    const double room = app.main().mainMenue().y();
    EXPECT_NEAR(picture().height(), room, 1);
    EXPECT_NEAR(picture().center().x(), 240, 1);

    flip(right);
    EXPECT_TRUE(app.shows(Config::HINT_BOX_TEXT_SWIPE_FIRST));
    app.swipe(left);
    app.wait(0.2s);
    // The old slide is still moving out here, so the swipe that follows comes too early and must
    // not lead on to slide 1.
    EXPECT_LT(picture().center().x(), 100);
    flip(left);
    EXPECT_EQ(shown(), 2) << "the second swipe came during the flip";
    EXPECT_FALSE(app.shows(Config::HINT_BOX_TEXT_SWIPE_FIRST));
    // Slide 2 is 320 by 160; widened to 480 it is 240 high, and it is centred in the room with its
    // top rounded down.
    EXPECT_EQ(picture(), QRectF(0, std::floor((room - 240) / 2), 480, 240));
    EXPECT_THAT(app.texts().filter("From"), ElementsAre("From Rome, Italy"));

    // The first flip reaches slide 1, the second finds nothing behind it.
    flip(left, 2);
    EXPECT_TRUE(app.shows(Config::HINT_BOX_TEXT_SWIPE_LOADING) && app.shows("From Italy"));
    app.settle();
    EXPECT_FALSE(app.shows("From Italy"));
    // A tap brings the place back for more than two seconds but less than four.
    app.tapAt({100, 100});
    app.wait(2s);
    EXPECT_TRUE(app.shows("From Italy"));
    app.wait(2s);
    EXPECT_FALSE(app.shows("From Italy"));

    flip(right, 2);
    EXPECT_EQ(shown(), 3);
    EXPECT_NEAR(picture().center().x(), 240, 1);
    EXPECT_THAT(app.texts().filter("From"), ElementsAre("From the Unknown"));
}

TEST_F(Usergallery, TheNextPageIsAskedForOnceWhenTenSlidesAreLeft)
{
    browse(70);
    // Eight flips lead to the ninth of 20 slides, with 11 left. The next flip leaves ten and sets
    // off the request.
    flip(left, 8);
    EXPECT_THAT(pageQueries(), ElementsAre("limit=20&offset=0"));

    // The slow count keeps the request pending during the two further flips, which must not start
    // another one.
    app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count":70}])", 2s);
    flip(left);
    EXPECT_EQ(status(), "LOADING MORE...");
    flip(left, 2);
    app.wait(6s);
    EXPECT_THAT(pageQueries(), ElementsAre("limit=20&offset=0", "limit=20&offset=20"));
}

TEST_F(Usergallery, NewSubmissionsNeitherRepeatNorLoseASlide)
{
    // The first page holds 50 to 31. After 3 arrivals, offset 20 starts at 33, so 33 to 31 come
    // again and must be dropped. After 25 it gives 55 to 36, a page with nothing older than what
    // is loaded, and the gallery has to look further.
    for (const int arrivals : {0, 3, 25}) {
        browse(50);
        serveSubmissions(50 + arrivals);
        EXPECT_EQ(browseToTheEnd(), soundOnesFrom(50)) << arrivals;
        EXPECT_EQ(status(), "");
    }
}

TEST_F(Usergallery, BrokenPicturesArePassedOver)
{
    // Covers the very first picture, one near the end, and 38 to 6, which includes the whole
    // second page of 25 to 6.
    broken = {45, 2};
    for (int number = 38; number > 5; --number)
        broken.insert(number);
    browse(45);
    EXPECT_EQ(browseToTheEnd(), soundOnesFrom(45));
    EXPECT_EQ(status(), "");
}

TEST_F(Usergallery, AFailedCountOrPageLeavesWhatIsLoaded)
{
    // browse() restores the count but not the listing, so the listing has to be broken last.
    for (const QString& address : {Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, Config::ZEPTA_URL_GALLERY_DRUPAL}) {
        browse(30);
        app.http.answer(address, "<html>");
        // 11 is the last of the 20 slides on the first page.
        EXPECT_EQ(browseToTheEnd().back(), 11);
        EXPECT_EQ(status(), "");
    }
}

TEST_F(Usergallery, LeavingEndsTheLoadingAndTheNextVisitStartsAfresh)
{
    enter(30);
    // Leaves with the page partly loaded and a flip under way.
    app.wait(5 * PICTURE_TIME);
    app.swipe(left);
    app.pressBack();
    app.settle();
    EXPECT_EQ(app.section(), Section::newsfeed);
    // The page has 20 pictures, so fewer than 12 requests show that the loading stopped.
    EXPECT_LT(app.http.requestsTo(PICTURES).size(), 12U);

    // The new total tells a fresh list from one kept since the first visit.
    serveSubmissions(32);
    app.goTo(Section::usergallery);
    EXPECT_EQ(browseToTheEnd(), soundOnesFrom(32));
}

TEST_F(Usergallery, TheShareMenuShrinksTheSlideAndPassesASwipeOn)
{
    browse(3);
    const QRectF rest = picture();
    const auto toggleMenu = [this] {
        app.tapBar(BarButton::share);
        app.settle();
    };
    toggleMenu();
    EXPECT_LE(picture().bottom(), stageBounds(*app.findId("shop")).top());
    // Slide 3 is 50 wide, below the 300 that the product asks for.
    EXPECT_TRUE(app.shows(Config::TEXT_SHOP_BUTTON_INACTIVE_NO_PRODUCTS));
    toggleMenu();
    EXPECT_EQ(picture(), rest);

    toggleMenu();
    // The menu is open here, and the swipe still has to reach the gallery.
    app.swipe(left);
    tapBesideMenu();
    EXPECT_EQ(shown(), 2);

    // The menu opens on the slide that is coming in.
    app.swipe(right);
    app.wait(0.1s);
    toggleMenu();
    EXPECT_EQ(shown(), 3);
    EXPECT_LT(picture().height(), rest.height());
    EXPECT_NEAR(picture().center().x(), 240, 1);
}

TEST_F(Usergallery, TheSlideIsWhatGetsSharedAndPrinted)
{
    browse(3);
    // Slide 2 is 320 wide and so has a product; its neighbours are too narrow.
    flip(left);
    app.tapBar(BarButton::share);
    app.settle();

    choose("twitter");
    EXPECT_EQ(app.social.shared.at(0).text, Config::SHARE_TEXT_TWITTER + PAGES + "2");
    EXPECT_EQ(app.social.shared.at(0).image.size(), QSize(320, 160));
    app.social.answer({SocialResult::Kind::tweetFinished});

    app.social.loggedIn = true;
    choose("facebook");
    EXPECT_EQ(app.dialogs.message(), Config::ND_FACEBOOKPOST_MESSAGE_WALL);
    app.dialogs.press("YES");
    app.settle();
    EXPECT_EQ(app.social.stories.at(0).picture, PICTURES + "2");
    app.main().hideOverlay();

    // A swipe right before the choice must not change what is printed: slide 1 would give 50 by
    // 100.
    app.swipe(left);
    choose("shop");
    EXPECT_EQ(app.section(), Section::shop);
    EXPECT_EQ(app.appVO().shopImage->image().size(), QSize(320, 160));
    EXPECT_EQ(QSizeF(app.appVO().shopImageWidth, app.appVO().shopImageHeight), QSizeF(320, 160));
    EXPECT_EQ(app.appVO().drupalFileNID, "2");
}

TEST(Tumblr, PreparesItsRequestAndShowsNothing)
{
    TestApp app;
    app.start();
    // Drops the requests made by the start, so that the check below sees just those of the
    // section.
    app.http.requests.clear();
    app.goTo(Section::tumblr);
    EXPECT_EQ(app.main().controller().tumblrContent->requestUrl(),
              Config::TUMBLR_API_URL + "/v2/blog/" + Config::TUMBLR_HOST +
                  "/posts/photo?limit=10&api_key=" + Config::TUMBLR_API_KEY + "&callback=?");
    EXPECT_TRUE(app.http.requests.empty());
    EXPECT_THAT(app.texts(), IsEmpty());
    EXPECT_EQ(app.bar(), "new");

    app.tapBar(BarButton::newPhoto);
    app.settle();
    EXPECT_EQ(app.section(), Section::home);
}

} // namespace
} // namespace zepta
