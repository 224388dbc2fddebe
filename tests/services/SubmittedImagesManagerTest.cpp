/*
 * Checks how the list of submitted pictures is read from the store's "submitted" item, written
 * back with its separators escaped, and taken over from a text file in the documents folder. Each
 * test seeds the fixture's store or disk and compares the answers or the stored text.
 */
#include "services/SubmittedImagesManager.h"

#include "support/ModelFixture.h"

namespace zepta {
namespace {

using testing::ElementsAre;

struct SubmittedImages : ModelFixture {
    // Reads a new list from the same store and disk on each call, so a start() after a write shows
    // what was stored, not what an older object remembers.
    SubmittedImagesManager start()
    {
        SubmittedImagesManager list(store, disk);
        list.read();
        return list;
    }
};

QStringList linksOf(const SubmittedImagesManager& list, const QString& name)
{
    return {list.getDrupalURL(name), list.getDrupalImageURL(name), list.getDrupalNID(name)};
}

TEST_F(SubmittedImages, TheFirstFullEntryOfAFileAnswers)
{
    // The two bare forms of twice.jpg are passed over for the first one with fields, so p1 answers
    // and not p2.
    store.items["submitted"] = "bare.jpg,twice.jpg,twice.jpg|p1|i1|1,twice.jpg|p2|i2|2,cut.jpg|p3";
    const auto list = start();

    EXPECT_THAT(linksOf(list, "twice.jpg"), ElementsAre("p1", "i1", "1"));
    EXPECT_THAT(linksOf(list, "cut.jpg"), ElementsAre("p3", "", ""));
    EXPECT_THAT(linksOf(list, "bare.jpg"), ElementsAre("", "", ""));
    EXPECT_TRUE(list.wasSubmitted("bare.jpg"));
    EXPECT_FALSE(list.wasSubmitted("twice"));
}

TEST_F(SubmittedImages, SeparatorsInsideAFieldDoNotBreakTheList)
{
    start().write("a,b|c.jpg", "http://s/p?x=1,2", "http://s/i|j", "7");
    start().write("plain.jpg");
    // A name written without links still gets its three bars, hence plain.jpg|||.
    EXPECT_EQ(store.items["submitted"], "a%2Cb%7Cc.jpg|http://s/p?x=1%2C2|http://s/i%7Cj|7,plain.jpg|||");

    EXPECT_TRUE(start().wasSubmitted("a,b|c.jpg"));
    EXPECT_EQ(start().getDrupalNID("a,b|c.jpg"), "7");
    EXPECT_FALSE(start().wasSubmitted("a"));
}

TEST_F(SubmittedImages, TheLegacyFileWinsAndGoesOnlyOnceTheStoreIsWritten)
{
    const QString legacy = disk.put(disk.inDocuments("submitted.txt"), "old.jpg");
    store.items["submitted"] = "hidden.jpg";
    store.writable = false;
    // While the store refuses to be written, the new entry joins the old file, and hidden.jpg is
    // ignored.
    start().write("one.jpg");
    EXPECT_EQ(disk.content(legacy), "old.jpg,one.jpg|||");

    store.writable = true;
    start().write("two.jpg");
    EXPECT_EQ(store.items["submitted"], "old.jpg,one.jpg|||,two.jpg|||");
    EXPECT_FALSE(disk.content(legacy));
}

} // namespace
} // namespace zepta
