/// Whole-file reading and writing. A failing disk throws, which the server answers as its own error.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zepta::site {

/// Follows no link, so that a link named like a file of the site cannot serve what it points to.
/// Empty when `path` is no regular file; throws when one cannot be read.
std::optional<QByteArray> readRegularFile(const QString& path);
/// Like readRegularFile, but throws when `path` is no regular file.
QByteArray readFile(const QString& path);

/// Leaves either the whole file or none.
void writeFile(const QString& path, const QByteArray& content);

/// Makes the folder, for its owner's eyes only, unless it exists. Answers `path`.
QString makeFolder(const QString& path);

} // namespace zepta::site
