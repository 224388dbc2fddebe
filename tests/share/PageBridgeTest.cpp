/*
 * Checks how a location sent by the web page becomes a typed message, and how a script for the
 * page is put together. A table pairs JSON with the message expected for it, compared as text
 * through described(). The same table feeds a test that damages its entries at random and checks
 * that accepted messages still keep to their limits.
 */
#include "share/PageBridge.h"

#include "platform/data/Form.h"
#include "platform/data/NumberText.h"
#include "platform/device/Http.h"
#include "platform/time/Random.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zepta::bridge {
namespace {

// Flattens a message into one line for the table. Sizes that were not given show as NaN, and an
// alternative not handled here comes out as "noise".
QString described(const Message& message)
{
    if (const auto* tap = std::get_if<ImageTap>(&message))
        return QStringList{"tap", tap->url, tap->image, tap->nid, numberText(tap->width), numberText(tap->height)}.join(
            ' ');
    if (const auto* offset = std::get_if<Offset>(&message))
        return "offset " + offset->value;
    if (const auto* difference = std::get_if<Difference>(&message))
        return "difference " + numberText(difference->amount);
    if (std::holds_alternative<PageError>(message))
        return "error";
    return std::holds_alternative<BatchLoaded>(message) ? "batch" : "noise";
}

// A tap needs two web addresses; without an image the url is passed over and the offset answers. A
// difference goes before an offset of 0 and before an error, and an empty error counts as absent.
// Negative numbers are raised to 0, while fractions, text that is no number and values as large as
// 2e9 are refused.
const std::vector<std::pair<QString, QString>> MESSAGES{
    {R"({"url":"http://a/1","image":"https://a/1.jpg","nid":7,"dimensions":"1200,900","offset":3})",
     "tap http://a/1 https://a/1.jpg 7 1200 900"},
    {R"({"url":"http://a/1","image":"http://a/1.jpg"})", "tap http://a/1 http://a/1.jpg  NaN NaN"},
    {R"({"url":"http://a/1","image":"file:///etc/passwd"})", "noise"},
    {R"({"url":"javascript:go","image":"http://a/1.jpg"})", "noise"},
    {R"({"url":"http://a/1","offset":12})", "offset 12"},
    {R"({"offset":-4})", "offset 0"},
    {R"({"offset":{"a":1}})", "noise"},
    {R"({"offset":0,"difference":"3"})", "difference 3"},
    {R"({"difference":-2,"error":1})", "difference 0"},
    {R"({"difference":"many"})", "noise"},
    {R"({"difference":"Infinity"})", "noise"},
    {R"({"difference":1e308})", "noise"},
    {R"({"difference":0.5})", "noise"},
    {R"({"offset":"7"})", "offset 7"},
    {R"({"offset":"4&x"})", "noise"},
    {R"({"offset":2e9})", "noise"},
    {R"({"error":"down","image_loaded":2,"total":2})", "error"},
    {R"({"error":"","image_loaded":2,"total":20})", "batch"},
    {R"({"image_loaded":1,"total":20})", "noise"},
    {R"({"image_loaded":2})", "noise"},
    {R"({"offset":5)", "noise"},
    {"offset", "noise"},
};

TEST(PageBridge, HandlesTheFirstKeyThatIsPresentAndTrustsNothingElse)
{
    for (const auto& [json, expected] : MESSAGES)
        EXPECT_EQ(described(readMessage("http://site/message?" + percentEncoded(json))), expected) << qPrintable(json);
}

TEST(PageBridge, DecodesEachEscapeAsOneCharacter)
{
    // Text before the opening brace is skipped. %C3%A9 gives two characters, not one é, because
    // each escape is decoded on its own. Malformed escapes stay as they are, and %2541 ends as %41
    // since decoding happens once.
    EXPECT_EQ(described(readMessage(
                  R"(x%7b"url":"http://a/1","image":"http://a/1.jpg","nid":"%u20AC %C3%A9 %zz %u12 %2541 %"})")),
              QString("tap http://a/1 http://a/1.jpg € Ã© %zz %u12 %41 % NaN NaN"));
}

TEST(PageBridge, KeepsItsPromisesOnMangledLocations)
{
    // Characters that matter to JSON, to numbers or to escapes, so that an edit is likely to hit
    // the parser.
    const QString spice = "{}[]\":,%u0123456789eE.-\\/ é";
    // The fixed seed makes a failing round repeatable.
    Random random(7);
    for (int round = 0; round < 20'000; ++round) {
        QString location = random.pick(MESSAGES).first;
        // One to three edits, each inserting a character or overwriting one. The text never gets
        // shorter, so there is always a position to pick.
        for (int edits = 1 + random.below(3); edits > 0; --edits)
            location.replace(random.below(location.size()), random.below(2), spice[random.below(spice.size())]);

        const Message message = readMessage(location);
        // Only accepted messages that carry values are checked; the damaged text may just as well
        // be refused.
        if (const auto* tap = std::get_if<ImageTap>(&message)) {
            ASSERT_TRUE(isWebAddress(tap->url) && isWebAddress(tap->image)) << qPrintable(location);
        } else if (const auto* difference = std::get_if<Difference>(&message)) {
            ASSERT_TRUE(isCount(difference->amount)) << qPrintable(location);
        } else if (const auto* offset = std::get_if<Offset>(&message)) {
            ASSERT_TRUE(isCount(toNumber(offset->value)) && !offset->value.isEmpty()) << qPrintable(location);
        }
    }
}

TEST(PageBridge, NeitherArgumentOfTheNotificationCanEndItsLiteral)
{
    EXPECT_EQ(notificationScript("new_submissions", {{"amount", 3}}),
              R"(showNotification('new_submissions','{"amount":3}'))");
    EXPECT_EQ(notificationScript("a'\n", {{"b", "'\\"}}),
              R"(showNotification('a\u0027\u000a','{"b":"\u0027\u005c\u005c"}'))");
}

} // namespace
} // namespace zepta::bridge
