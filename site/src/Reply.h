/// What a handler answers.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace zepta::site {

class OpenFile;

enum class Status {
    ok = 200,
    noContent = 204,
    seeOther = 303,
    badRequest = 400,
    notFound = 404,
    lengthRequired = 411,
    tooLarge = 413,
    serverError = 500,
    unavailable = 503,
    insufficientStorage = 507,
};

struct Reply {
    Status status = Status::ok;
    QByteArray type;
    QByteArray body;
    QString location;
    /// The content of this address never changes, so clients may keep it.
    bool immutable = false;
    /// Why the request was refused. The route puts it into the form that its clients read.
    QString problem;
    /// How soon a client that is refused for now may try again.
    std::optional<std::chrono::seconds> retryAfter;
    /// Sent in place of the body, a piece at a time.
    std::shared_ptr<const OpenFile> diskFile;

    /// `value` is an object or an array.
    static Reply json(const QJsonValue& value, Status status = Status::ok);
    /// A file on disk is sent from there. One compiled in is part of the program anyway.
    static Reply file(const QString& path);
    static Reply redirect(const QString& location) { return {.status = Status::seeOther, .location = location}; }
    static Reply refusal(Status status, const QString& problem) { return {.status = status, .problem = problem}; }
    static Reply notFound() { return refusal(Status::notFound, "There is nothing at this address."); }
};

} // namespace zepta::site
