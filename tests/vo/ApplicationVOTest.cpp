#include "events/ApplicationEvent.h"
#include "support/ModelFixture.h"
#include "vo/GUID.h"

#include <QRegularExpression>

#include <set>

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device on which the app has never run, and that has no identifier to offer.
struct Starting : testing::Test, TimeAndChance, FakeDevice {
    Starting() : FakeDevice(scheduler) { system.deviceId.clear(); }

    ApplicationVO start() { return {device, random, scheduler}; }
};

TEST_F(Starting, StoresTheDefaultsAndKeepsItsNewIdentifier)
{
    const QString guid = start().guid();

    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}@.+$").match(guid).hasMatch())
        << qPrintable(guid);
    const std::map<QString, QString> defaults{
        {"email", Config::CONTEST_DEFAULT_EMAIL_ADDRESS},
        {"gallery_count", "0"},
        {"gallery_offset", "0"},
        {"gallery_difference", "0"},
        {"notification", ""},
        {"guid", guid},
        {"tooltip", ""},
        {"shake", ""},
    };
    EXPECT_EQ(store.items, defaults);
    EXPECT_EQ(start().getUsername(), guid);
}

TEST_F(Starting, IdentifiersDifferEvenAtTheSameTimeAndChance)
{
    Random twin = random;
    EXPECT_NE(GUID::create(scheduler.dateTime(), "", random), GUID::create(scheduler.dateTime(), "", twin));
}

TEST_F(Starting, FindsWhatTheLastRunSet)
{
    ApplicationVO before = start();
    before.setFbEmail("zoë@example.org");
    before.setGalleryCount(""); // Stored, so not the default.
    before.setGalleryOffset("40");
    before.setGalleryDifference(12);
    before.setNotificationDate("7");
    before.setTooltipSeen("true");
    EXPECT_EQ(store.items["gallery_difference"], "12");

    const ApplicationVO after = start();
    EXPECT_THAT((QStringList{after.getUsername(), after.galleryCount(), after.galleryOffset(), after.notificationDate(),
                             after.tooltipSeen(), after.shakeNotificationSeen()}),
                ElementsAre("zoë@example.org", "", "40", "7", "true", ""));
    EXPECT_EQ(after.galleryDifference(), 12);
}

TEST_F(Starting, ReadsTheGalleryDifferenceBackAsANumber)
{
    const std::pair<const char*, double> cases[]{{"", 0}, {"12.50", 12.5}, {" 3", 3}};
    for (const auto& [stored, number] : cases) {
        store.items["gallery_difference"] = stored;
        EXPECT_EQ(start().galleryDifference(), number) << stored;
        EXPECT_EQ(store.items["gallery_difference"], numberText(number)) << stored;
    }
}

TEST_F(Starting, MovesLegacyFilesIntoTheStore)
{
    for (const QString item : {"email", "gallery_count", "guid", "tooltip", "shake"}) {
        store.items[item] = "from the store";
        disk.put(disk.inDocuments(item + ".txt"), "old " + item.toUtf8());
    }
    EXPECT_EQ(start().fbEmail(), "old email");

    EXPECT_THAT(disk.paths(), IsEmpty());
    for (const QString item : {"email", "gallery_count", "guid", "tooltip", "shake"})
        EXPECT_EQ(store.items[item], "old " + item);
}

TEST_F(Starting, KeepsALegacyFileUntilTheStoreHasItsValue)
{
    const QString legacy = disk.put(disk.inDocuments("email.txt"), "old@example.org");
    store.writable = false;
    start();
    EXPECT_EQ(disk.content(legacy), "old@example.org");

    store.writable = true;
    EXPECT_EQ(start().fbEmail(), "old@example.org");
    EXPECT_FALSE(disk.content(legacy));
}

TEST_F(Starting, LosesNoLegacyValueWhicheverDiskCallFails)
{
    for (int call = 1; !disk.failurePending(); ++call) {
        store.items.clear();
        disk.put(disk.inDocuments("email.txt"), "old@example.org");
        disk.failCall(call);
        start();
        if (!disk.failurePending()) {
            EXPECT_EQ(start().fbEmail(), "old@example.org") << "call " << call;
        }
    }
}

TEST_F(Starting, ALegacyFileThatCannotBeDeletedDoesNotUndoLaterChanges)
{
    disk.put(disk.inDocuments("email.txt"), "old@example.org");
    disk.failRemoves();
    start().setFbEmail("new@example.org");
    EXPECT_EQ(start().fbEmail(), "new@example.org");
}

TEST_F(Starting, ADeviceIdentifierOfSixCharactersReplacesTheUsersAtOnceOrLater)
{
    store.items["guid"] = "mine";
    system.deviceId = "12345";
    EXPECT_EQ(start().guid(), "mine");
    system.deviceId = "123456";
    EXPECT_EQ(start().guid(), "123456" + Config::ZEPTA_EMAIL_PREFIX);

    system.deviceId = "latecomer";
    system.deviceIdDelay = 1s;
    ApplicationVO appVO = start();
    int answers = 0;
    appVO.on(ApplicationEvent::ON_DEVICE_ID_RECIEVED, [&] { ++answers; });
    EXPECT_FALSE(appVO.deviceid);
    scheduler.advance(1s);
    EXPECT_EQ(store.items["guid"], "latecomer" + Config::ZEPTA_EMAIL_PREFIX);
    EXPECT_EQ(answers, 1);
}

TEST_F(Starting, DeviceInfoTellsUnknownFromEmpty)
{
    system.deviceIdDelay = 1s;
    ApplicationVO appVO = start();
    EXPECT_EQ(appVO.getDeviceInfoJSON(),
              R"({"deviceId":null,"deviceOS":null,"devicetype":"","freememory":"","mode":"",)"
              R"("privatememory":"","ram":null,"totalmemory":""})");

    scheduler.advance(1s);
    appVO.deviceType = "Acme Pocket";
    appVO.deviceOS = "Android 7";
    appVO.heapMemory = 256;
    appVO.memoryVO = MemoryVO::of({.inUse = 52'428'800, .heldUnused = 1'000'000, .process = 90'000'000});
    appVO.imageModus = ImageModus::galleryBrowser;
    EXPECT_EQ(appVO.getDeviceInfoJSON(),
              R"({"deviceId":"","deviceOS":"Android 7","devicetype":"Acme Pocket","freememory":"1.00",)"
              R"("mode":"GALLERY RTM","privatememory":"90.00","ram":256,"totalmemory":"52.43"})");
}

using Shapes = ModelFixture;

TEST_F(Shapes, AreFoundByIdAndHaveNamesThatCanEndAFileName)
{
    appVO.registerEffects();
    std::set<QString> names;
    for (const EffectRow& row : appVO.totalEffectsArray) {
        EXPECT_EQ(appVO.getEffectArrayById(row.id), &row);
        EXPECT_EQ(appVO.getSetIdByEffectId(row.id), row.id / 10);
        EXPECT_FALSE(row.name.contains(QRegularExpression("[^A-Za-z]")));
        names.insert({row.name.toLower(), row.className});
    }
    EXPECT_EQ(names.size(), 2 * 40);
    EXPECT_EQ(appVO.totalEffectsSets, 4);
    EXPECT_EQ(appVO.getEffectArrayById(-1), nullptr);
    EXPECT_EQ(appVO.getEffectArrayById(40), nullptr);
    EXPECT_EQ(appVO.getSetIdByEffectId(40), 0);
}

TEST_F(Shapes, ComeOnceEachInEveryDealOfTheDeck)
{
    appVO.registerEffects();
    std::array<std::vector<int>, 2> deals;
    for (auto& deal : deals) {
        for (int take = 0; take < 40; ++take)
            deal.push_back(appVO.takeEffect().id);
        EXPECT_EQ(std::set(deal.begin(), deal.end()).size(), 40);
    }
    EXPECT_NE(deals[0], deals[1]);
}

} // namespace
} // namespace zepta
