/// Whole-file reading and writing. A failing disk throws, which the server answers as its own error.
#pragma once

#include <QByteArray>
#include <QString>

namespace zepta::site {

QByteArray readFile(const QString& path);

/// Leaves either the whole file or none.
void writeFile(const QString& path, const QByteArray& content);

/// Makes the folder, for its owner's eyes only, unless it exists. Answers `path`.
QString makeFolder(const QString& path);

} // namespace zepta::site
