/// Writes and reads the XMP packet of a JPEG file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace zepta {

struct XmpProperty {
    /// The local name, without a namespace prefix.
    QString name;
    /// A text, or an ordered list of texts.
    std::variant<QString, QStringList> value;

    bool operator==(const XmpProperty&) const = default;
};

/// The file with a packet that holds `properties` in the Dublin Core namespace; all its other bytes stay as they are.
/// Empty when the file is no JPEG.
QByteArray withXmp(const QByteArray& jpeg, const std::vector<XmpProperty>& properties);

/// The top-level properties of every namespace, in the packet's order. A damaged packet counts as absent.
std::vector<XmpProperty> readXmp(const QByteArray& file);

} // namespace zepta
