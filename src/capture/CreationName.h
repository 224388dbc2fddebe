/// The names of the files that the app keeps in its folder of the photo gallery.
#pragma once

#include <QDateTime>
#include <QString>

namespace zepta {

/// Such as "2024-03-02_09-05-03_space.jpg".
QString creationName(const QDateTime& time, const QString& effectId);

/// Such as "zepta_purchase_2024-03-02_09-05-03.jpg".
QString productSnapshotName(const QDateTime& time);

/// The text between the last "_" (or the start) and the last "."; empty when the name has none.
QString shapePartOf(const QString& fileName);

/// Whether a shape of the registry has this name in lower case.
bool isShapeName(const QString& shapePart);

/// Whether `creationName` gives this name, for a shape of the registry.
bool isCreationName(const QString& fileName);
/// Whether `productSnapshotName` gives this name.
bool isProductSnapshotName(const QString& fileName);

} // namespace zepta
