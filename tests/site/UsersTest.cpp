/*
 * Checks how the site keeps one record per user: tests post JSON to one path, then read the record
 * back from the same path by the user's name. The record and value helpers do the reading, so that
 * most checks look at what was stored and not just at the reply to the post. The last test builds
 * its records another way, by submitting pictures, and compares a field of the record with the
 * replies to those submissions.
 */
#include "SiteFixture.h"

namespace zepta {
namespace {

const QString PATH = "/app/php/2/UserController.php";

class SiteUsers : public SiteFixture {
protected:
    QJsonValue record(const QString& user) const { return site.get(PATH, {{"u", user}}).json(); }
    // A missing step gives an undefined JSON value and no crash, so a comparison with an expected
    // text just fails.
    QJsonValue value(const QString& user, const char* field) const { return record(user)[field]["und"][0]["value"]; }
};

TEST_F(SiteUsers, PostsMergeIntoTheRecord)
{
    // The quote and the plus sign have a meaning of their own in quoted text and in queries, so
    // the name shows whether it survives both ways unchanged.
    const QString user = "o'neil+art@example.org";
    EXPECT_EQ(record(user), (QJsonObject{{"name", user}}));

    // One field is sent with the field_ prefix and one without; both are read back with it below.
    // The text %41 would turn into A if something decoded it once too often.
    site.post(PATH, R"({"email": "o'neil+art@example.org", "data": {
        "field_guid": {"und": [{"value": "old"}]}, "deviceid": {"und": [{"value": "a&b=%41"}]}}})");
    site.post(PATH, R"({"email": "o'neil+art@example.org", "data": {
        "field_guid": {"und": [{"value": "new"}]}, "field_tooltipseen": {"und": [{"value": "true"}]}}})");

    // The second post replaces field_guid, adds field_tooltipseen and leaves out the device id,
    // which must survive from the first.
    EXPECT_EQ(value(user, "field_guid"), "new");
    EXPECT_EQ(value(user, "field_deviceid"), "a&b=%41");
    EXPECT_EQ(value(user, "field_tooltipseen"), "true");
    EXPECT_EQ(record("other"), (QJsonObject{{"name", "other"}}));
}

TEST_F(SiteUsers, KeepsATextWithANulWhole)
{
    EXPECT_EQ(site.post(PATH, R"({"email": "ada", "data": {"field_guid": {"und": [{"value": "abc\u0000def"}]},
                                  "deviceid": {"und": [{"value": ""}]}}})")
                  .status,
              200);
    // The expected text is put together from parts because a plain literal would end at the NUL,
    // as "abc".
    EXPECT_EQ(value("ada", "field_guid"), QString("abc") + QChar(0) + "def");
    // An empty text makes no field at all, rather than a field with an empty value.
    EXPECT_TRUE(record("ada")["field_deviceid"].isUndefined());
}

TEST_F(SiteUsers, ABadPostChangesNothing)
{
    // In turn: no JSON, JSON that is no object, no email, data that is no object, and a good field
    // next to a bad one. The last shows that the good field_guid isn't stored when its neighbour
    // is refused.
    for (const char* body : {"email=ada", "[]", R"({"data": {}})", R"({"email": "ada", "data": 1})",
                             R"({"email": "ada", "data": {"field_guid": {"und": [{"value": "x"}]}, "deviceid": 1}})"}) {
        const auto response = site.post(PATH, body);
        EXPECT_EQ(response.status, 400) << body;
        EXPECT_TRUE(response.json()["error"].isString()) << body;
    }
    EXPECT_EQ(record("ada"), (QJsonObject{{"name", "ada"}}));
}

TEST_F(SiteUsers, RefusesARecordLargerThanItCanNeed)
{
    constexpr int LIMIT = 16 << 10;
    // Blanks after the closing brace are still valid JSON, so two bodies can differ in size by one
    // byte while the record stays well formed. LIMIT is 16 × 1024 = 16384 bytes.
    const auto padded = [](const char* guid, qsizetype size) {
        const QByteArray record =
            QString(R"({"email": "ada", "data": {"field_guid": {"und": [{"value": "%1"}]}}})").arg(guid).toUtf8();
        return record + QByteArray(size - record.size(), ' ');
    };
    // As a plain form, the app's kind, the body meets the library's own smaller limit first.
    const QString type = "application/json";
    EXPECT_EQ(site.post(PATH, padded("kept", LIMIT), {}, type).status, 200);

    const auto refused = site.post(PATH, padded("lost", LIMIT + 1), {}, type);
    EXPECT_EQ(refused.status, 413);
    EXPECT_TRUE(refused.json()["error"].isString());
    // The refused post carried "lost", so finding "kept" proves that it never reached the record.
    EXPECT_EQ(value("ada", "field_guid"), "kept");
}

TEST_F(SiteUsers, ListsOwnSubmissionsAlsoFromBeforeAnAddressWasGiven)
{
    const auto submit = [this](const QString& email, const QString& guid, const QString& file) {
        // Builds the entry that the record should hold from the site's own reply, in the form
        // file|url|image_url|nid.
        const QJsonValue reply = site.submit(plainJpeg(), {{"email", email}, {"guid", guid}, {"file_name", file}});
        return QStringList{file, reply["url"].toString(), reply["image_url"].toString(), reply["nid"].toString()}.join(
            '|');
    };
    // A submission without an address carries the guid in the email field too. Ada's later one has
    // the same guid G1, which ties this picture to her record.
    const QString anonymous = submit("G1", "G1", "one.jpg");
    const QString others = submit("bob@example.org", "G2", "two.jpg");
    const QString named = submit("ada@example.org", "G1", "three.jpg");
    // Commas part the entries of the list and bars the parts of an entry, so a name with both
    // would garble it; the expected list below leaves this submission out.
    submit("ada@example.org", "G1", "would,break|the list.jpg");

    EXPECT_EQ(value("ada@example.org", "field_submittedimages").toString(), anonymous + ',' + named);
    EXPECT_EQ(value("bob@example.org", "field_submittedimages").toString(), others);
}

} // namespace
} // namespace zepta
