/// The language between the app and the newsfeed page. The page speaks by starting a navigation whose address ends in a
/// JSON object; the app answers by calling a function of the page.
#pragma once

#include <QJsonObject>
#include <QString>

#include <variant>

namespace zepta::bridge {

/// The user tapped a creation. Both addresses are http or https.
struct ImageTap {
    QString url;
    QString image;
    QString nid;
    double width;  ///< NaN when the page gave none.
    double height; ///< Likewise.
};

/// The page's own position, to be handed back to it at the next start.
struct Offset {
    QString value;
};

/// The page has shown this many new submissions: a finite number, never negative.
struct Difference {
    double amount;
};

struct PageError {};

/// The page has loaded enough pictures to be shown.
struct BatchLoaded {};

/// Anything that is no message, or none that can be trusted.
struct Noise {};

using Message = std::variant<Noise, ImageTap, Offset, Difference, PageError, BatchLoaded>;

/// Safe on any text.
Message readMessage(const QString& location);

/// The script that calls the page's `showNotification(type, jsonText)`.
QString notificationScript(const QString& type, const QJsonObject& params);

} // namespace zepta::bridge
