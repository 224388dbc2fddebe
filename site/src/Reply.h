/// What a handler answers.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace zepta::site {

enum class Status {
    ok = 200,
    noContent = 204,
    seeOther = 303,
    badRequest = 400,
    notFound = 404,
    lengthRequired = 411,
    tooLarge = 413,
    serverError = 500,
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

    /// `value` is an object or an array.
    static Reply json(const QJsonValue& value, Status status = Status::ok);
    static Reply file(const QString& path);
    static Reply redirect(const QString& location) { return {.status = Status::seeOther, .location = location}; }
    static Reply refusal(Status status, const QString& problem) { return {.status = status, .problem = problem}; }
    static Reply notFound() { return refusal(Status::notFound, "There is nothing at this address."); }
};

} // namespace zepta::site
