/*
 * Feeds the version check a settings document and looks at what reaches the app's values, the
 * dialogs and the opened links. check() swaps or drops one key of a complete document and passes
 * it to serve(), which answers the request, runs init() and tells whether the loaded event came.
 * Settings are applied in a fixed order and some missing ones end the run, so a test can read from
 * the values how far it got.
 */
#include "services/VersionCheckManager.h"

#include "events/ApplicationEvent.h"
#include "support/ModelFixture.h"

#include <QJsonObject>

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns JSON source into a value; empty source gives Undefined, which check() relies on to leave a
// key out.
QJsonValue value(const QByteArray& source)
{
    return source.isEmpty() ? QJsonValue(QJsonValue::Undefined) : json::parse(source).value();
}

struct VersionCheck : ModelFixture {
    // Equal to the document's Android version 1.5 and older than its iOS version 2.0, so only an
    // Apple system is offered an update by default.
    VersionCheck() { appVO.version = "1.5.0"; }

    /// Serves a sound document with one key replaced, or left out. True when the manager reports it loaded.
    bool check(const QString& key = {}, const QByteArray& replacement = {})
    {
        QJsonObject info = value(R"({"unsupported_devices": "Model A, model-B", "minimum_heapsize": "1,2",
            "maximum_heapsize": "3,4", "newsfeed_update_interval": "30", "shop_currency": "€", "shop_shipment": " net",
            "version_android": "1.5", "info_android": "for Android", "version_ios": "2.0", "info_ios": "for iOS",
            "notification": {"display": "false"}})")
                               .toObject();
        // Inserting an Undefined value removes the key from a QJsonObject. Without arguments this
        // removes a key that is not there, and the document stays whole.
        info.insert(key, value(replacement));
        return serve(json::write(info));
    }

    bool serve(const QByteArray& reply)
    {
        bool loaded = false;
        // The listener writes to a local variable by reference, so its handle must not outlive
        // this call.
        const Handle listener = manager.listen(ApplicationEvent::ON_JSON_INFO_LOADED, [&] { loaded = true; });
        http.answer(Config::VERSION_CHECK_URL, reply);
        manager.init();
        scheduler.advance(1s);
        return loaded;
    }

    VersionCheckManager manager{appVO, device};
};

TEST(Versions, AreComparedNumberByNumber)
{
    // Compared as text, 1.10.0 would sort before 1.9.9. A missing number counts as zero, so 1.5 is
    // older than 1.5.1.
    const std::pair<const char*, const char*> ascending[]{
        {"1.5.2", "1.5.3"}, {"1.9.9", "1.10.0"}, {"1.10.0", "2.0.0"}, {"1.4.9", "1.5"}, {"1.5", "1.5.1"}};
    for (const auto& [older, newer] : ascending) {
        EXPECT_TRUE(isNewerVersion(newer, older)) << newer;
        EXPECT_FALSE(isNewerVersion(older, newer)) << newer;
    }
    // One bad part spoils the whole version: 2.x is not read as 2. The last entry has twenty
    // digits and does not fit into 64 bits.
    for (const char* nothingNew :
         {"1.5", "1.5.0.0", "", "soon", "2.x", "2..0", "2.0-beta", "-2", "99999999999999999999"})
        EXPECT_FALSE(isNewerVersion(nothingNew, "1.5")) << nothingNew;
    // An installed version that is unknown is never called outdated.
    EXPECT_FALSE(isNewerVersion("2.0", ""));
}

TEST_F(VersionCheck, AppliesTheSitesSettings)
{
    EXPECT_TRUE(check());
    // Names are split at the comma and put in lower case but not trimmed, so the second keeps its
    // leading space.
    EXPECT_THAT(appVO.unsupported_devices, ElementsAre("model a", " model-b"));
    // The document's 30 is multiplied by 1000.
    EXPECT_EQ(appVO.newsfeedUpdateInterval, 30'000);
    EXPECT_EQ(appVO.shopPriceAddon, "€ net");
    EXPECT_EQ(appVO.appinfo, "for Android");
    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_FALSE(appVO.notificationAvailable);
}

TEST_F(VersionCheck, OffersTheUpdateFromThisSystemsStore)
{
    appVO.system = SystemKind::Apple;
    EXPECT_TRUE(check());
    dialogs.press(Config::ND_VERSION_NO);
    EXPECT_THAT(links.opened, IsEmpty());
    check();
    dialogs.press(Config::ND_VERSION_YES);

    appVO.system = SystemKind::Android;
    // The replacement is JSON source, so a text value needs quotes of its own.
    check("version_android", "\"1.6\"");
    dialogs.press(Config::ND_VERSION_YES);
    EXPECT_THAT(links.opened, ElementsAre(Config::APP_STORE_IOS, Config::APP_STORE_ANDROID));
}

TEST_F(VersionCheck, OffersANotificationOncePerDate)
{
    const auto offered = [this](const QByteArray& display, const QByteArray& date) {
        // A true left from an earlier call would pass for a new offer.
        appVO.notificationAvailable = false;
        EXPECT_TRUE(check("notification",
                          R"({"display": )" + display + R"(, "0": {"url": "http://n", "date": )" + date + "}}"));
        return appVO.notificationAvailable;
    };
    // The boolean true does not count, only the text "true". The refused date is not remembered
    // either, as the next call offers the same 9.
    EXPECT_FALSE(offered("true", "9"));
    EXPECT_TRUE(offered("\"true\"", "9"));
    EXPECT_EQ(appVO.notificationURL, "http://n");
    // The remembered 9 rules out 9 and 8; the others are no finite number, and the list [10] is
    // not read as 10.
    for (const char* date : {"9", "8", "\"soon\"", "null", "true", "[10]", "\"1e999\""})
        EXPECT_FALSE(offered("\"true\"", date)) << date;
    EXPECT_EQ(store.items["notification"], "9");
    // Dates compare as numbers, quoted or not: 10 comes after 9, though as text it would sort
    // before it.
    EXPECT_TRUE(offered("\"true\"", "\"10\""));
}

TEST_F(VersionCheck, StopsAtWhatTheDocumentLacks)
{
    for (const char* reply : {"", "<html>", "[]", "null"})
        EXPECT_FALSE(serve(reply)) << reply;
    EXPECT_THAT(appVO.unsupported_devices, IsEmpty());

    // A bare number in place of a pair such as "3,4" ends the run: the devices are already
    // applied, the shop's texts are not.
    EXPECT_FALSE(check("maximum_heapsize", "4"));
    EXPECT_EQ(appVO.unsupported_devices.size(), 2);
    EXPECT_EQ(appVO.shopPriceAddon, "$ (incl. shipping)");

    // One step further: the price text is now taken over, but no newest version.
    EXPECT_FALSE(check("version_android"));
    EXPECT_EQ(appVO.shopPriceAddon, "€ net");
    EXPECT_EQ(appVO.newest_version, "");

    EXPECT_FALSE(check("notification"));
    // A notification needs its entry "0" as well. The version was applied before that was found
    // out.
    EXPECT_FALSE(check("notification", R"({"display": "true"})"));
    EXPECT_EQ(appVO.newest_version, "1.5");
}

TEST_F(VersionCheck, KeepsTheDefaultsWhereAValueIsUnusable)
{
    EXPECT_TRUE(check("unsupported_devices"));
    EXPECT_THAT(appVO.unsupported_devices, IsEmpty()); // One empty entry would match every device.
    // Defaults step in value by value: the currency falls back to the dollar sign while the
    // shipment text still comes from the document.
    EXPECT_TRUE(check("shop_currency", "{}"));
    EXPECT_EQ(appVO.shopPriceAddon, "$ net");
    for (const char* interval : {"", "\"often\"", "[]"}) {
        EXPECT_TRUE(check("newsfeed_update_interval", interval));
        // An unusable interval becomes NaN and does not keep the document from counting as loaded.
        EXPECT_THAT(appVO.newsfeedUpdateInterval, testing::IsNan()) << interval;
    }
}

} // namespace
} // namespace zepta
