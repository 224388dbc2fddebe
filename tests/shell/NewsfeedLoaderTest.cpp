/*
 * Keeps the newsfeed's count request unanswered and reads the loading screen every 3 s.
 */
#include "support/TestApp.h"

namespace zepta {

namespace {

TEST(NewsfeedLoaderTest, TwoQuotesFollowEachLoadingTextAndNoneRepeatsEarly)
{
    TestApp app;
    app.http.neverAnswer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT);
    app.launch();
    app.wait(2s);

    QStringList quotes;
    // The loop stops after as many quotes as the list holds, so finding each listed quote among
    // them also proves that none came twice.
    for (int turn = 0; quotes.size() < std::ssize(Config::ZEPTA_QUOTES); ++turn) {
        app.wait(3s);
        const QString line = app.texts().join("");
        ASSERT_EQ(line == Config::TEXT_LOADING_NEWSFEED, turn % 3 == 0) << turn;
        if (turn % 3 != 0)
            quotes << line;
    }
    for (const Config::Quote& row : Config::ZEPTA_QUOTES)
        EXPECT_TRUE(quotes.contains((row.quote + row.attribution).toUpper())) << qPrintable(row.quote);
}

} // namespace

} // namespace zepta
