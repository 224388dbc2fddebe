/*
 * Checks what Config and the error codes look up or derive: density buckets, the endpoints of a
 * site, the message of an error and the quotes of the loading screen.
 */
#include "settings/Config.h"
#include "support/Printers.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

namespace zepta {
namespace {

TEST(Config, DensityBucketsIncludeTheirUpperBound)
{
    // 170, 340 and 500 still belong to the lower bucket. 340.5 falls into the third, so a density
    // is not rounded down first, and 0 has no bucket.
    const std::pair<double, std::optional<int>> cases[]{{0, std::nullopt}, {1, 1},     {170, 1}, {171, 2},
                                                        {340, 2},          {340.5, 3}, {500, 3}, {501, 4}};
    for (const auto& [dpi, frame] : cases)
        EXPECT_EQ(Config::dpiFrame(dpi), frame) << dpi;
}

TEST(Config, AnotherSiteMovesTheEndpoints)
{
    // The endpoints are shared by the whole process, so the old site must return however the test
    // ends. The guard copies the address before it changes.
    const auto restore = qScopeGuard([before = Config::SITE_URL] { Config::useSite(before); });
    // The slash at the end is dropped, or the paths below would have two.
    Config::useSite("https://elsewhere.example/");

    EXPECT_EQ(Config::CONNECTION_TEST_URL, "https://elsewhere.example");
    EXPECT_EQ(Config::DRUPAL_USER_VO_DB_PATH_GET, "https://elsewhere.example/app/php/2/UserController.php?u=");
    EXPECT_EQ(Config::ZEPTA_NEWSFEED_PATH, "https://elsewhere.example/3/newsfeed/index.php");
}

TEST(Config, ErrorCodesFindTheirRowAndUnknownOnesTheFirst)
{
    EXPECT_EQ(errorCodeNamed("network_error"), ErrorCode::network_error);
    EXPECT_EQ(errorCodeNamed("db_error"), ErrorCode::db_error);
    EXPECT_TRUE(messageOf(ErrorCode::upload_timeout).startsWith("Your upload literally"));
    // Codes are found by name, so a numeral is as unknown as an empty text.
    for (const char* code : {"", "15"})
        EXPECT_TRUE(messageOf(errorCodeNamed(code)).startsWith("I tried. I tried so hard.")) << code;
}

TEST(Config, QuotesFitTheLoadingScreenAndCarryTheirAuthorsHashtag)
{
    for (const auto& [quote, hashtag, attribution] : Config::ZEPTA_QUOTES) {
        EXPECT_TRUE(quote.size() >= 11 && quote.size() <= 69 && quote.back().isPunct()) << qPrintable(quote);
        // For example, "– Some One" becomes "#SomeOne".
        EXPECT_EQ(QString(attribution).replace("– ", "#").remove(' '), hashtag);
    }
}

} // namespace
} // namespace zepta
