/// What a handler sees of an HTTP request.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace zepta::site {

struct Request {
    QString path;
    /// What the first group of the route's pattern matched.
    QString capture;
    QByteArray body;
    /// The query, form fields and multipart parts together.
    QHash<QString, QByteArray> fields;

    /// Empty when the field is missing.
    QString text(const QString& field) const { return QString::fromUtf8(fields.value(field)); }
};

} // namespace zepta::site
