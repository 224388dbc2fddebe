#include "Uploads.h"

#include "Files.h"
#include "platform/media/ImageCodec.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <stdexcept>

namespace zepta::site {
namespace {

constexpr int QUALITY = 90;
constexpr int MID_SIDE = 1440;
constexpr int SMALL_SIDE = 480;
constexpr int MAX_EFFECT_LENGTH = 64;
constexpr qint64 MAX_BODY_BYTES = 64 << 20;
// The app gives up on a reply 30 s after it has sent its file. An upload waits for its share of the memory only if
// its picture can be stored by then, at the pace of the pictures before it, with time to spare for a pace that changes;
// the others are told at once to come back later.
constexpr auto PATIENCE = std::chrono::seconds(25);
constexpr auto RETRY_AFTER = std::chrono::seconds(10);
// About what decoding and storing a camera photo takes, until the site has timed its own.
constexpr MemoryBudget::Pace FIRST_PACE = std::chrono::nanoseconds(3);

QImage reduced(const QImage& image, int longestSide)
{
    if (std::max(image.width(), image.height()) <= longestSide)
        return image;
    const QSize size = image.size().scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1});
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void writeJpeg(const QString& path, const QImage& image)
{
    const QByteArray file = encodeJpeg(image, QUALITY);
    if (file.isEmpty())
        throw std::runtime_error("cannot encode a picture");
    writeFile(path, file);
}

} // namespace

Reply submissionError(Status status, const QString& problem)
{
    // The app looks for the outcome in the body, and takes any other status for a site that cannot be reached.
    const bool ownFault = status >= Status::serverError;
    return Reply::json(
        QJsonObject{{"result", "error"}, {"errorcode", ownFault ? "db_error" : "bad_request"}, {"error", problem}},
        ownFault ? status : Status::ok);
}

Uploads::Uploads(Server& server, Database& database, const Addresses& addresses, const QString& folder,
                 qint64 pictureMemory)
    : _database(database), _addresses(addresses), _folder(makeFolder(folder)),
      _pictureMemory(pictureMemory, Server::WAITING_THREADS, FIRST_PACE)
{
    removeOrphans();
    server.postParts("/app/php/send_file_drupal.php", submissionError, MAX_BODY_BYTES, _folder,
                     std::bind_front(&Uploads::receive, this));
    server.get(R"(/pictures/([0-9a-f]{32}-[a-z]{1,5}\.jpg))", pageError,
               [this](const Request& request) { return picture(request.capture); });
}

void Uploads::removeOrphans()
{
    // A picture's files are written before its row, so those of an upload cut off, as by a kill, may be left without
    // one. Until the server runs no upload is under way that could still claim them.
    QSet<QString> named;
    for (const Row& row : _database.run("SELECT name FROM uploads"))
        named.insert(row["name"]);
    static const QRegularExpression PICTURE(R"(^([0-9a-f]{32})-[a-z]{1,5}\.jpg$)");
    for (const QString& file : QDir(_folder).entryList(QDir::Files | QDir::System)) {
        const QRegularExpressionMatch match = PICTURE.match(file);
        if (match.hasMatch() && !named.contains(match.captured(1)) && !QFile::remove(_folder + '/' + file))
            qWarning("zepta-site: cannot remove the orphaned picture %s", qPrintable(file));
    }
}

Reply Uploads::receive(const Request& request)
{
    if (!request.fields.contains("Filedata"))
        return Reply::refusal(Status::badRequest, "The part Filedata is missing.");
    // No character takes more than three bytes of UTF-8 for each of its UTF-16 units, so a longer text, which could
    // take a great deal of memory as text, would be cut anyway.
    if (request.fields.value("effect_id").size() > 3 * MAX_EFFECT_LENGTH)
        return Reply::refusal(Status::badRequest, "The effect_id is too long.");

    const QByteArray& file = request.fields["Filedata"];
    const DecodeOptions options{.strict = true};
    const qint64 decoding = jpegDecodingMemory(file, options);
    // Storing the picture takes under three bytes a pixel more, chiefly for its full-size file, which at our quality
    // takes under a byte a pixel even for noise, and is held three times over while it grows and is copied. Decoding
    // takes at least four bytes a pixel.
    const qint64 needed = decoding + decoding * 3 / 4;
    if (needed > _pictureMemory.total())
        return Reply::refusal(Status::badRequest, "The picture needs more memory than this site has for it.");
    // An upload whose client has gone would take a place and the memory of others for an answer that nobody reads.
    const auto share = _pictureMemory.take(needed, MemoryBudget::Clock::now() + PATIENCE, &Server::clientHasGone);
    if (!share || Server::clientHasGone()) {
        Reply busy =
            Reply::refusal(Status::unavailable, "The site is busy with other pictures. Please try again soon.");
        busy.retryAfter = RETRY_AFTER;
        return busy;
    }
    const DecodedImage decoded = decodeJpeg(file, {.strict = options.strict, .maxMemory = decoding});
    if (!decoded)
        return Reply::refusal(Status::badRequest, "The file is no usable JPEG picture: " + decoded.error);
    if (decoded.damaged)
        return Reply::refusal(Status::badRequest, "The picture is damaged or cut short.");
    return store(decoded.image, request.text("effect_id").left(MAX_EFFECT_LENGTH));
}

Reply Uploads::store(const QImage& image, const QString& effect)
{
    const QString name = randomKey();
    const QString fid = randomKey();
    auto undo = qScopeGuard([&] {
        for (const auto size : {PictureSize::full, PictureSize::mid, PictureSize::small})
            QFile::remove(path(name, size));
    });

    // Only the pixels are kept: nothing else in the file, such as where it was made, can ever become public.
    const QImage mid = reduced(image, MID_SIDE);
    writeJpeg(path(name, PictureSize::full), image);
    writeJpeg(path(name, PictureSize::mid), mid);
    writeJpeg(path(name, PictureSize::small), reduced(mid, SMALL_SIDE));
    _database.run("INSERT INTO uploads (fid, name, effect, width, height) VALUES (?, ?, ?, ?, ?)",
                  {fid, name, effect, image.width(), image.height()});
    undo.dismiss();

    return Reply::json(QJsonObject{{"uri", pictureFileName(name, PictureSize::full)},
                                   {"uri_full", _addresses.picture(name, PictureSize::full)},
                                   {"fid", fid}});
}

Reply Uploads::picture(const QString& fileName) const
{
    Reply reply = Reply::file(_folder + '/' + fileName);
    reply.immutable = true;
    return reply;
}

QString Uploads::path(const QString& name, PictureSize size) const
{
    return _folder + '/' + pictureFileName(name, size);
}

} // namespace zepta::site
