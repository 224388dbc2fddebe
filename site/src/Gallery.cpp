/*
 * Takes in submissions of uploaded creations and shows them as a list and as a page each. submit()
 * stores a row with a random page key and, for the gallery, a running number. That number carries
 * the list: count() is the highest one and rows() pages down by it, so a submission for a purchase
 * has a page but is not listed there. The handlers share no state but the database, from which
 * submittedImages() also gathers one user's submissions as a single text.
 */
#include "Gallery.h"

#include "Page.h"
#include "Uploads.h"
#include "Users.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace zepta::site {
namespace {

const QString FOR_THE_GALLERY = "5";
const QString FOR_A_PURCHASE = "6";

constexpr uint DEFAULT_LIMIT = 20;
constexpr uint MAX_LIMIT = 100;
constexpr int MAX_FILE_NAME_LENGTH = 255;
/// Far more than the app sends. As a plain form, the library takes no more than 8 KB anyway.
constexpr qint64 MAX_BODY_BYTES = 16 << 10;

/// Empty when the field holds anything but a whole number from 0 on.
std::optional<qint64> wholeNumber(const Request& request, const QString& field, uint fallback)
{
    // A missing field takes the fallback, but an empty one is refused, as are "-1" and anything
    // above 4294967295. The wider result type lets rows() subtract without wrapping round.
    if (!request.fields.contains(field))
        return fallback;
    bool ok = false;
    const uint number = request.text(field).toUInt(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

Gallery::Gallery(Server& server, Database& database, const Addresses& addresses)
    : _database(database), _addresses(addresses)
{
    server.post("/app/php/write_db_drupal_with_url_reply.php", submissionError, MAX_BODY_BYTES,
                std::bind_front(&Gallery::submit, this));
    server.get("/gallery/rest/views/webgallery_info.json", jsonError, [this](const Request&) {
        return Reply::json(QJsonArray{QJsonObject{{"count", count()}}});
    });
    server.get("/gallery/rest/views/webgallery.json", jsonError, std::bind_front(&Gallery::rows, this));
    server.get("/gallery/([0-9a-f]{32})", pageError, std::bind_front(&Gallery::creationPage, this));
}

// Finds what was submitted under either name. Say the app submits first as user G, then as user U
// with guid G. Asked for U, the query finds the second by its user and the first through the inner
// SELECT. Asked for G, it finds the first by its user and the second by its guid.
QString Gallery::submittedImages(const QString& user) const
{
    // The app replaces its own list by this one, so it includes what was submitted before an address was given.
    const QList<Row> submissions = _database.run(
        R"(SELECT file_name, page, name, nid FROM submissions JOIN uploads USING (fid)
           WHERE user = ?1 OR guid = ?1 OR user IN (SELECT guid FROM submissions WHERE user = ?1)
           ORDER BY nid)",
        {user});

    QStringList entries;
    for (const Row& row : submissions) {
        // The list has no way to escape its separators.
        if (row["file_name"].contains('|') || row["file_name"].contains(','))
            continue;
        // The order of the four parts is fixed, as nothing in the text names them.
        entries.append(QStringList{row["file_name"], _addresses.page(row["page"]),
                                   _addresses.picture(row["name"], PictureSize::full), row["nid"]}
                           .join('|'));
    }
    return entries.join(',');
}

Reply Gallery::submit(const Request& request)
{
    const QString type = request.text("submissionType");
    const QString fid = request.text("fid");
    const QString user = request.text("email");
    const QString guid = request.text("guid");
    const QString fileName = request.text("file_name");
    if (type != FOR_THE_GALLERY && type != FOR_A_PURCHASE)
        return Reply::refusal(Status::badRequest, "The submissionType must be 5 or 6.");
    if (!isUserName(user))
        return Reply::refusal(Status::badRequest, "The email is missing or too long.");
    // The guid stands in for a user name, and is looked up as one.
    if (!guid.isEmpty() && !isUserName(guid))
        return Reply::refusal(Status::badRequest, "The guid is too long.");
    if (fileName.isEmpty() || fileName.size() > MAX_FILE_NAME_LENGTH)
        return Reply::refusal(Status::badRequest, "The file_name is missing or too long.");
    // Product snapshots are uploads as well, but cannot be submitted.
    const auto upload =
        _database.first("SELECT name FROM uploads WHERE fid = ? AND effect != ?", {fid, PRODUCT_SNAPSHOT});
    if (!upload)
        return Reply::refusal(Status::badRequest, "The fid names no uploaded creation.");

    // A client that missed the reply sends the same submission again, and gets the same answer.
    _database.run(R"(INSERT INTO submissions (number, page, fid, type, user, guid, file_name)
                     VALUES (iif(?, (SELECT ifnull(max(number), 0) + 1 FROM submissions), NULL), ?, ?, ?, ?, ?, ?)
                     ON CONFLICT (fid, type) DO NOTHING)",
                  {type == FOR_THE_GALLERY, randomKey(), fid, type, user, guid, fileName});
    // The row is there either way, new or from an earlier try. Its page must be read back, since a
    // repeated submission draws a fresh key that is not stored. The number is worked out inside
    // the INSERT, so two threads cannot get the same one, and a repeat uses none up.
    const Row stored = _database.run("SELECT page, nid FROM submissions WHERE fid = ? AND type = ?", {fid, type})[0];

    return Reply::json(QJsonObject{{"result", "success"},
                                   {"code", "url_added"},
                                   {"url", _addresses.page(stored["page"])},
                                   {"image_url", _addresses.picture(upload->value("name"), PictureSize::full)},
                                   {"nid", stored["nid"]}});
}

// Takes the highest number, as purchases have none. With no submissions, max() still gives one
// row, whose NULL reads as 0.
qint64 Gallery::count() const
{
    return _database.run("SELECT max(number) AS count FROM submissions")[0]["count"].toLongLong();
}

Reply Gallery::rows(const Request& request) const
{
    const auto limit = wholeNumber(request, "limit", DEFAULT_LIMIT);
    const auto offset = wholeNumber(request, "offset", 0);
    // The newsfeed pages by number, which new submissions do not shift.
    const auto before = wholeNumber(request, "before", std::numeric_limits<uint>::max());
    if (!limit || !offset || !before)
        return Reply::refusal(Status::badRequest, "The limit, offset and before must be whole numbers from 0 on.");

    // submit() numbers from 1 without gaps, so the offset can simply be subtracted. With 50
    // submissions, before 41 and offset 5, the list starts at min(50, 40) - 5 = 35 and runs
    // downwards. An offset past the end gives 0 or less, which matches no row.
    const qint64 newest = std::min(count(), *before - 1) - *offset;
    QJsonArray list;
    // A limit of 500 is cut to 100. SQLite takes a negative LIMIT as none at all, which
    // wholeNumber() has ruled out.
    for (const Row& row : _database.run(
             "SELECT * FROM submissions JOIN uploads USING (fid) WHERE number <= ? ORDER BY number DESC LIMIT ?",
             {newest, std::min<qint64>(*limit, MAX_LIMIT)}))
        list.append(toJson(row));
    return Reply::json(list);
}

QJsonObject Gallery::toJson(const Row& submission) const
{
    const QString name = submission["name"];
    // "number" goes out as a JSON number, "nid" as a text, like in the reply of submit().
    return {
        {"url", _addresses.page(submission["page"])},
        {"image-url-full", _addresses.picture(name, PictureSize::full)},
        {"image-url-mid", _addresses.picture(name, PictureSize::mid)},
        {"image-url-small", _addresses.picture(name, PictureSize::small)},
        {"filter", submission["effect"]},
        // The site keeps no locations.
        {"country", ""},
        {"city", ""},
        {"created", submission["created"]},
        {"nid", submission["nid"]},
        {"number", submission["number"].toLongLong()},
        {"dimensions", submission["width"] + ',' + submission["height"]},
    };
}

Reply Gallery::creationPage(const Request& request) const
{
    // The page key alone finds the row, whatever the type, so a purchase's page opens too.
    const auto found =
        _database.first("SELECT * FROM submissions JOIN uploads USING (fid) WHERE page = ?", {request.capture});
    if (!found)
        return Reply::notFound();
    const Row& row = *found;
    // A "created" that is not in ISO form would leave the date empty.
    return page("creation", row["effect"],
                {{"full", _addresses.picture(row["name"], PictureSize::full)},
                 {"mid", _addresses.picture(row["name"], PictureSize::mid)},
                 {"width", row["width"]},
                 {"height", row["height"]},
                 {"date", QDateTime::fromString(row["created"], Qt::ISODate).toString("d MMMM yyyy")}});
}

} // namespace zepta::site
