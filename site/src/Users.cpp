/*
 * Serves and updates user records on one path. A GET reads a user's stored fields and adds the
 * images that the gallery reports; a POST checks the fields it knows, stores them in one statement
 * and answers with the same record a GET would give.
 */
#include "Users.h"

#include "Gallery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zepta::site {
namespace {

constexpr const char* PATH = "/app/php/2/UserController.php";
constexpr int MAX_TEXT_LENGTH = 320;
/// Five texts at their longest, even escaped character by character, take under 11 KB.
constexpr qint64 MAX_BODY_BYTES = 16 << 10;

struct Field {
    const char* posted;
    const char* served;
};

// Only these members are read from a post; others are ignored. A posted deviceid is stored, and
// served, as field_deviceid.
constexpr Field FIELDS[] = {
    {"field_guid", "field_guid"},
    {"field_tooltipseen", "field_tooltipseen"},
    {"field_shakenotificationseen", "field_shakenotificationseen"},
    {"deviceid", "field_deviceid"},
};

// The text 1 becomes {"und": [{"value": "1"}]}.
QJsonObject wrap(const QString& value)
{
    return {{"und", QJsonArray{QJsonObject{{"value", value}}}}};
}

// A missing level or a wrong type yields an undefined value rather than a failure, which merge()
// then refuses as no string.
QJsonValue unwrap(const QJsonValue& field)
{
    return field["und"][0]["value"];
}

} // namespace

bool isUserName(const QString& text)
{
    return !text.isEmpty() && text.size() <= MAX_TEXT_LENGTH;
}

Users::Users(Server& server, Database& database, const Gallery& gallery) : _database(database), _gallery(gallery)
{
    server.get(PATH, jsonError, [this](const Request& request) { return record(request.text("u")); });
    server.post(PATH, jsonError, MAX_BODY_BYTES, std::bind_front(&Users::merge, this));
}

Reply Users::record(const QString& user) const
{
    if (!isUserName(user))
        return Reply::refusal(Status::badRequest, "The user name is missing or too long.");

    QJsonObject record{{"name", user}};
    for (const Row& row : _database.run("SELECT field, value FROM user_fields WHERE user = ?", {user}))
        record.insert(row["field"], wrap(row["value"]));
    // Inserted last, so the gallery's answer replaces any stored field of this name.
    if (const QString images = _gallery.submittedImages(user); !images.isEmpty())
        record.insert("field_submittedimages", wrap(images));
    return Reply::json(record);
}

Reply Users::merge(const Request& request)
{
    // Malformed JSON gives a null document, whose email reads as empty and is refused below.
    const QJsonDocument posted = QJsonDocument::fromJson(request.body);
    const QString user = posted["email"].toString();
    if (!isUserName(user) || !posted["data"].isObject())
        return Reply::refusal(Status::badRequest, "Expected a JSON object with the members email and data.");

    // Bound one by one, each text is kept whole, even with a NUL in it.
    QByteArray rows;
    // The user is ?1, shared by all rows.
    QVariantList values{user};
    for (const Field& field : FIELDS) {
        const QJsonValue member = posted["data"][field.posted];
        if (member.isUndefined())
            continue;
        // A refusal here leaves the record untouched, even if earlier fields were good, since
        // nothing is written until the loop ends.
        const QJsonValue value = unwrap(member);
        if (!value.isString() || value.toString().size() > MAX_TEXT_LENGTH)
            return Reply::refusal(Status::badRequest, QString("The member %1 holds no short text.").arg(field.posted));
        // An empty text changes nothing.
        if (value.toString().isEmpty())
            continue;
        // Numbers follow the values bound so far: the first row is (?1, ?2, ?3), the second (?1,
        // ?4, ?5).
        rows += QString("%1(?1, ?%2, ?%3)")
                    .arg(rows.isEmpty() ? "" : ", ")
                    .arg(values.size() + 1)
                    .arg(values.size() + 2)
                    .toLatin1();
        values += {QString(field.served), value.toString()};
    }
    // Without rows the statement would be incomplete, so a post that changes nothing just reads
    // the record.
    if (!rows.isEmpty())
        _database.run(("INSERT OR REPLACE INTO user_fields VALUES " + rows).constData(), values);
    return record(user);
}

} // namespace zepta::site
