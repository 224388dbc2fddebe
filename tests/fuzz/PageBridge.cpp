// Each line of the input is an address that the newsfeed page navigates to.

#include "share/PageBridge.h"

#include "fuzz/FuzzTarget.h"
#include "fuzz/ReturningUser.h"

#include <QUrl>

#include <cmath>

namespace zepta {
namespace {

constexpr qsizetype MOST_MESSAGES = 6;

bool isNoise(const QByteArray& location)
{
    return std::holds_alternative<bridge::Noise>(bridge::readMessage(location));
}

void readByBridge(const QByteArray& input)
{
    for (const QByteArray& location : input.split('\n')) {
        const bridge::Message message = bridge::readMessage(location);
        if (const auto* tap = std::get_if<bridge::ImageTap>(&message)) {
            for (const QString& address : {tap->url, tap->image})
                EXPECT_THAT(QUrl(address).scheme(), testing::AnyOf("http", "https"));
        } else if (const auto* difference = std::get_if<bridge::Difference>(&message)) {
            EXPECT_TRUE(std::isfinite(difference->amount) && difference->amount >= 0);
        }
    }
    // On the way back, no text may break out of the script's two literals.
    const QString script = bridge::notificationScript(input, {{"text", QString(input)}});
    EXPECT_EQ(script.count('\''), 4);
    EXPECT_EQ(script.count('\\'), script.count("\\u"));
    EXPECT_FALSE(script.contains('\n'));
}

/// After the messages the user asks for a print.
void readByApp(const QByteArray& input)
{
    QByteArrayList locations = input.split('\n');
    locations.removeIf(isNoise);
    if (locations.isEmpty())
        return;

    ReturningUser app;
    app.launch();
    app.pause();
    for (const QByteArray& location : locations.mid(0, MOST_MESSAGES)) {
        if (!app.webViews.alive.empty())
            app.webViews.newest().navigate(location);
        // The length of a line also sets the pace, so that messages arrive in the middle of fades, too.
        app.wait(location.size() % 8 * 150ms);
    }
    app.pause();
    app.tryTap("shop");
    app.pause();
    app.expectUsable();
    app.expectValuesWhole(
        {Config::GALLERY_COUNT_ENC_FILE, Config::GALLERY_OFFSET_ENC_FILE, Config::GALLERY_DIFFERENCE_ENC_FILE});
}

QByteArrayList corpus()
{
    const QByteArray loaded = R"({"image_loaded":2,"total":20}    )"
                              "\n";
    const QByteArray tap =
        R"({"url":"http://site.example/7","image":"http://site.example/7.jpg","nid":"7","dimensions":"1200,1600"})";
    return {
        loaded + tap,
        tap + '\n' + loaded + R"({"error":"offline"})",
        loaded + R"({"offset":12})" + '\n' + R"({"difference":"3"})",
        "http://site.example/message?%7B%22offset%22%3A%22%u00e9%22%7D",
    };
}

} // namespace

const FuzzTarget FuzzTarget::pageBridge{"page_bridge", readByBridge, corpus, true};
const FuzzTarget FuzzTarget::pageJourneys{"page_journeys", readByApp, corpus, true};

} // namespace zepta
