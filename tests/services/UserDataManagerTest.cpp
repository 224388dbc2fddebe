#include "services/UserDataManager.h"

#include "EventLog.h"
#include "events/ApplicationEvent.h"
#include "services/SubmittedImagesManager.h"
#include "support/ModelFixture.h"

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UserRecord : ModelFixture {
    // A local id that differs from the "theirs" of the replies, so a test can tell which side won.
    UserRecord() { appVO.setGuid("mine"); }

    void sync(const QByteArray& reply)
    {
        http.answer(Config::DRUPAL_USER_VO_DB_PATH_GET, reply);
        manager.get("someone");
        // One second covers both the reply and the save that follows from it.
        scheduler.advance(1s);
    }

    // Members are built in this order: the manager needs the list, and the log listens to the
    // manager.
    SubmittedImagesManager submitted{store, disk};
    UserDataManager manager{appVO, http, submitted};
    EventLog events{manager, ApplicationEvent::ON_USER_DATA_LOADED, ApplicationEvent::ON_USER_DATA_LOAD_ERROR,
                    ApplicationEvent::ON_USER_DATA_SAVED, ApplicationEvent::ON_USER_DATA_SAVE_ERROR};
};

TEST_F(UserRecord, IsAskedForByTheEncodedName)
{
    manager.get("");
    EXPECT_THAT(http.requests, IsEmpty());

    // Left bare, the ampersand would end the parameter and the hash would cut off the query.
    manager.get("a+b&c#d@example.org");
    scheduler.advance(1s);
    EXPECT_EQ(http.requests.at(0).url, Config::DRUPAL_USER_VO_DB_PATH_GET + "a%2Bb%26c%23d%40example.org");
    EXPECT_THAT(events.take(), ElementsAre("ON_USER_DATA_LOAD_ERROR"));
}

TEST_F(UserRecord, TheSitesValuesWinAndTheMergeGoesBack)
{
    // The reply lacks this field, so the value must survive the merge and reach the site.
    appVO.setShakeNotificationSeen("true");
    http.answer(Config::DRUPAL_USER_VO_DB_PATH_PUT, "");
    sync(R"({"name": "known", "field_guid": {"und": [{"value": "theirs"}]},
             "field_tooltipseen": {"und": [{"value": true}]}, "field_deviceid": {"und": [{"value": "other"}]},
             "field_submittedimages": {"und": [{"value": "a.jpg|p|i|1,b.jpg"}]}})");

    EXPECT_EQ(store.items["guid"], "theirs");
    EXPECT_EQ(store.items["tooltip"], "true");
    // The site's list is held in memory only; the store gets no "submitted" item from it.
    EXPECT_THAT(submitted.imagesArray, ElementsAre("a.jpg|p|i|1", "b.jpg"));
    EXPECT_FALSE(store.items.contains("submitted"));
    EXPECT_EQ(http.requests.back().url, Config::DRUPAL_USER_VO_DB_PATH_PUT);
    // Parsed before comparing, so the order of keys does not matter. The device's own id goes
    // back, whatever the site sent as field_deviceid, and the boolean true has become text.
    EXPECT_EQ(json::parse(http.requests.back().body), json::parse(R"({"email": "known", "data": {
        "field_guid": {"und": [{"value": "theirs"}]}, "field_tooltipseen": {"und": [{"value": "true"}]},
        "field_shakenotificationseen": {"und": [{"value": "true"}]}, "deviceid": {"und": [{"value": "device-1"}]}}})"));
    EXPECT_THAT(events.take(), ElementsAre("ON_USER_DATA_LOADED", "ON_USER_DATA_SAVED"));
}

TEST_F(UserRecord, AFieldOfAnyOtherFormChangesNothing)
{
    // Without a device id the record sent back shrinks to the guid, short enough to compare as
    // exact text below.
    appVO.deviceid.reset();
    submitted.write("kept.jpg");
    const auto before = store.items;
    for (const QByteArray field :
         {"null", "[]", "\"text\"", "7", "{}", R"({"und": []})", R"({"und": {"0": {"value": "x"}}})",
          R"({"und": [{"value": null}]})", R"({"und": [{"value": {"deep": [1]}}]})"}) {
        SCOPED_TRACE(field.constData());
        sync(R"({"name": "known", "field_guid": )" + field + R"(, "field_submittedimages": )" + field + "}");

        EXPECT_EQ(store.items, before);
        EXPECT_TRUE(submitted.wasSubmitted("kept.jpg"));
        EXPECT_EQ(http.requests.back().body, R"({"data":{"field_guid":{"und":[{"value":"mine"}]}},"email":"known"})");
        // No reply to the save is prepared, so its error shows that the record was still sent.
        EXPECT_THAT(events.take(), ElementsAre("ON_USER_DATA_LOADED", "ON_USER_DATA_SAVE_ERROR"));
    }
}

TEST_F(UserRecord, AReplyWithoutANameIsIgnoredAndOneThatIsNoJsonIsAnError)
{
    // Valid JSON whose name is absent, empty, zero or false raises neither event, and its guid is
    // not taken over.
    for (const char* reply : {"[]", "7", "null", R"({"name": 0, "field_guid": {"und": [{"value": "theirs"}]}})",
                              R"({"name": ""})", R"({"name": false})"})
        sync(reply);
    EXPECT_THAT(events.take(), IsEmpty());

    sync("");
    sync("<html>");
    EXPECT_THAT(events.take(), ElementsAre("ON_USER_DATA_LOAD_ERROR", "ON_USER_DATA_LOAD_ERROR"));
    EXPECT_EQ(appVO.guid(), "mine");
}

} // namespace
} // namespace zepta
