/*
 * Pins down how loosely typed values are turned into numbers, text, JSON and form fields. Numbers
 * and JSON are checked both ways, so that a value written out and read again keeps its meaning.
 * Text that cannot be read as a whole gives NaN or no value, not a partial result.
 */
#include "platform/data/Form.h"
#include "platform/data/Json.h"
#include "platform/data/NumberText.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::NanSensitiveDoubleEq;

TEST(NumberText, IsTheShortestThatReadsBack)
{
    const std::pair<double, const char*> cases[]{{12, "12"},
                                                 {-0.0, "0"},
                                                 {0.1, "0.1"},
                                                 {1e6, "1000000"},
                                                 {1718445600000, "1718445600000"},
                                                 {1.5e308, "1.5e+308"},
                                                 {NOT_A_NUMBER, "NaN"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberText(number), text);
        // Reading "0" gives plain zero, which this matcher takes as equal to the -0.0 of the
        // table.
        EXPECT_THAT(toNumber(text), NanSensitiveDoubleEq(number));
    }
}

TEST(NumberText, ReadsTheWholeTextOrNothing)
{
    EXPECT_EQ(toNumber(" "), 0);
    EXPECT_EQ(toNumber(" 12.5\n"), 12.5);
    // The last one is too large for a double, and becomes NaN like the malformed ones, not
    // infinity.
    for (const char* text : {"12px", "1,000", "1.2.3", "inf", "1e999"})
        EXPECT_THAT(toNumber(text), testing::IsNan()) << text;

    EXPECT_EQ(toInteger(-499.9), -499);
    EXPECT_EQ(toInteger(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInteger(1e300), std::numeric_limits<int>::max());
}

TEST(Json, ConvertsEveryKindOfValue)
{
    // A quoted 0 counts as set though a bare 0 does not, and an array does even when it is empty.
    const struct {
        QByteArray source;
        bool isSet;
        const char* text;
        double number;
    } cases[]{
        {"57", true, "57", 57},         {"\"57\"", true, "57", 57},
        {"0", false, "0", 0},           {"\"0\"", true, "0", 0},
        {"\"\"", false, "", 0},         {"true", true, "true", 1},
        {"false", false, "false", 0},   {"null", false, "", NOT_A_NUMBER},
        {"[]", true, "", NOT_A_NUMBER}, {"{\"a\":1}", true, "", NOT_A_NUMBER},
    };
    for (const auto& [source, isSet, text, number] : cases) {
        SCOPED_TRACE(source.constData());
        const QJsonValue value = json::parse(source).value();
        EXPECT_EQ(json::isSet(value), isSet);
        EXPECT_EQ(json::text(value), text);
        EXPECT_THAT(json::number(value), NanSensitiveDoubleEq(number));
        EXPECT_EQ(json::write(value), source);
    }
}

TEST(Json, TakesExactlyOneValue)
{
    // A byte order mark and white space around the value are allowed.
    EXPECT_TRUE(json::parse("\xEF\xBB\xBF {}\n"));
    // Nested 100,000 deep, which could exhaust the stack of a reader that recursed without a
    // limit.
    const QByteArray tooDeep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& source : QByteArrayList{"", "1,2", "1],[2", "{} {}", "<html>", "{\"a\":", tooDeep})
        EXPECT_FALSE(json::parse(source)) << source.left(20).constData();
}

TEST(Form, EncodesWhateverWouldChangeItsMeaning)
{
    // A bare plus would be read back as a space, so it becomes %2B; é becomes the two bytes of its
    // UTF-8 form.
    EXPECT_EQ(formEncoded({{"title", "Tea & 50% #1"}, {"mail", "é+x@y.example"}, {"none", ""}}),
              "title=Tea%20%26%2050%25%20%231&mail=%C3%A9%2Bx%40y.example&none=");
}

} // namespace
} // namespace zepta
