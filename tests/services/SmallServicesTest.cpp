/*
 * Checks several small services on the shared fixture: analytics records, the probe for a
 * connection, the gallery count, the device family and the shuffling of lists. Where replies are
 * involved, their delays are chosen so that they overlap, and the expected list shows which of
 * them were reported and in what order.
 */
#include "events/ApplicationEvent.h"
#include "services/ArrayUtils.h"
#include "services/DeviceDetection.h"
#include "services/GoogleAnalyticsManager.h"
#include "services/InternetConnectionManager.h"
#include "services/UserGalleryCountManager.h"
#include "support/ModelFixture.h"

#include <set>

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Services = ModelFixture;

TEST_F(Services, AnalyticsCompletesEachKindOfRecord)
{
    if (Config::DEBUG)
        GTEST_SKIP() << "a debug build reports nothing";
    using Record = GoogleAnalyticsTrackerObject;
    GoogleAnalyticsManager manager(appVO, analytics);
    appVO.deviceType = "ipad";
    // A click without a label is sent with "no label", and an exception has the device type added.
    // The empty record at the end produces no hit.
    for (const Record& record :
         {Record::forView("home"), Record::forClick("mainmenu", "new"), Record::forClick("infobutton"),
          Record::forException("no photo taken"), Record::forSocial("mail", "MAIL_SENT", "http://s"), Record{}})
        manager.track(record);
    // The view of the shop must be missing from the hits, since nothing is sent where analytics is
    // unsupported.
    analytics.supported = false;
    manager.track(Record::forView("shop"));

    EXPECT_THAT(analytics.hits, ElementsAre("view|home", "event|mainmenu|click|new", "event|infobutton|click|no label",
                                            "exception|no photo taken on ipad", "social|mail|MAIL_SENT|http://s"));
}

TEST_F(Services, OnlyTheLatestProbeReportsAndNoneAfterDestroy)
{
    InternetConnectionManager probe(http, network);
    std::vector<bool> statuses;
    probe.on(ApplicationEvent::ON_ZEPTA_ONLINE_STATUS_RECIEVED, [&](bool online) { statuses.push_back(online); });

    // The first probe would fail after 1 second, but the change of network starts a second one
    // before that. Only the second reports, after 2 seconds, so the list begins with true and
    // holds no false from the first.
    http.refuse(Config::CONNECTION_TEST_URL, 1s);
    probe.init();
    http.answer(Config::CONNECTION_TEST_URL, "", 2s);
    network.dispatch(Reachability::NETWORK_CHANGE);
    scheduler.advance(5s);
    EXPECT_TRUE(probe.isOnline);

    http.refuse(Config::CONNECTION_TEST_URL, 1s);
    network.dispatch(Reachability::NETWORK_CHANGE);
    scheduler.advance(5s);

    // One probe is under way when `destroy` is called, and one more change follows it. Neither may
    // add a status.
    network.dispatch(Reachability::NETWORK_CHANGE);
    probe.destroy();
    network.dispatch(Reachability::NETWORK_CHANGE);
    scheduler.advance(5s);
    EXPECT_THAT(statuses, ElementsAre(true, false));
}

TEST_F(Services, GalleryCountsArriveInTheOrderOfTheirRepliesAndOnlyAsNumbers)
{
    UserGalleryCountManager manager(http, random);
    QStringList counts;
    manager.on(ApplicationEvent::ON_JSON_GALLERY_COUNT_LOADED, [&](const QString& count) { counts << count; });
    // The address given here is only the beginning of the one requested. Each request takes the
    // reply and delay set just before it, so replies can overtake one another.
    const auto check = [&](const char* reply, Seconds delay) {
        http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT + "?_=", reply, delay);
        manager.check();
    };

    // The count asked for second arrives first, after 1 second, which gives "0" before "57". Of
    // several entries the first one counts.
    check(R"([{"count": "57"}])", 2s);
    check(R"([{"count": 0}, {"count": 1}])", 1s);
    // Fractions, negative and huge numbers, booleans and empty text are dropped without an event.
    // Text is accepted only if it holds a plain whole number, as "57" does above.
    for (const char* reply :
         {"", "[]", R"({"count": 5})", R"([{"count": null}])", R"([{"count": "many"}])", R"([{"count": ""}])",
          R"([{"count": true}])", R"([{"count": "1e308"}])", R"([{"count": 12.5}])", R"([{"count": "-1"}])"})
        check(reply, 0s);
    scheduler.advance(5s);

    EXPECT_THAT(counts, ElementsAre("0", "57"));
    EXPECT_NE(http.requests.at(0).url, http.requests.at(1).url);
}

TEST(DeviceDetection, ReadsTheFamilyFromTheFourthWord)
{
    // In "iPhone OS 9.3 iPad3,4" the fourth word is the model, and its family is found without the
    // digits. With only three words there is no model. The last case has iPad in fourth place and
    // is still refused, so that word alone does not decide.
    const std::pair<const char*, const char*> cases[]{
        {"iPhone OS 9.3 iPhone7,2", "iphone"}, {"iPhone OS 9.3 iPad3,4", "ipad"},  {"iPhone OS 9.3 iPod5,1", "ipod"},
        {"iPhone OS 9.3", "No iOS"},           {"iPhone OS 9.3 x86_64", "No iOS"}, {"Linux 3.4 like iPad", "No iOS"}};
    for (const auto& [os, family] : cases)
        EXPECT_EQ(DeviceDetection::getDevice(os), family) << os;
}

TEST(ArrayUtils, RandomizeMovesEveryElement)
{
    Random random(1);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 50; ++round) {
        std::vector list{0, 1, 2};
        orders.insert(ArrayUtils::randomize(list, random));
    }
    // Three elements have six orders, but only these two leave none in its place. The set sorts
    // them and drops repeats, so fifty rounds come down to exactly this pair, and an order such as
    // 0 2 1 would show up as a third.
    EXPECT_THAT(orders, ElementsAre(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));

    std::vector<int> empty;
    EXPECT_THAT(ArrayUtils::randomize(empty, random), IsEmpty());
}

} // namespace
} // namespace zepta
