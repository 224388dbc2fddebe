#include "vo/PictureCache.h"

#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::ElementsAre;

/// 4 bytes a pixel: 100 x 100 takes 40,000.
QImage square(int side)
{
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return picture;
}

TEST(PictureCacheTest, KeepsWithinItsBoundByLettingTheOldestGo)
{
    PictureCache cache(100'000);
    EXPECT_TRUE(cache.insert("a", square(100)));
    EXPECT_TRUE(cache.insert("b", square(100), {1000, 1000}));
    EXPECT_EQ(cache.storedSize("a"), QSize(100, 100));
    EXPECT_EQ(cache.storedSize("b"), QSize(1000, 1000));

    EXPECT_TRUE(cache.insert("c", square(100)));
    EXPECT_THAT(cache.keys(), ElementsAre("b", "c"));
    EXPECT_TRUE(cache.value("a").isNull());
    EXPECT_EQ(cache.storedSize("a"), QSize());

    EXPECT_TRUE(cache.insert("b", square(50)));
    EXPECT_THAT(cache.keys(), ElementsAre("c", "b"));
    EXPECT_EQ(cache.bytes(), 50'000);

    EXPECT_FALSE(cache.insert("huge", square(200)));
    EXPECT_FALSE(cache.insert("none", QImage()));
    EXPECT_THAT(cache.keys(), ElementsAre("c", "b"));
}

} // namespace
} // namespace zepta
