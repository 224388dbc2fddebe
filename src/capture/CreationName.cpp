/*
 * Builds the names of saved files and recognises them again. Recognition takes the stamp and the
 * shape out of a name, builds the name anew and compares the two, so building and checking cannot
 * drift apart.
 */
#include "capture/CreationName.h"

#include "vo/EffectRegistry.h"

#include <algorithm>

namespace zepta {
namespace {

// The format is exactly as long as the text it produces, which `stampAt` relies on when it cuts by
// the format's size.
const QString STAMP = "yyyy-MM-dd_HH-mm-ss";
const QString PRODUCT_SNAPSHOT = "zepta_purchase_";

QString stamp(const QDateTime& time)
{
    return time.toString(STAMP);
}

/// The time of a stamp at this place in the name. A name that is made from it again shows whether it was one.
QDateTime stampAt(const QString& fileName, qsizetype position)
{
    return QDateTime::fromString(fileName.mid(position, STAMP.size()), STAMP);
}

} // namespace

QString creationName(const QDateTime& time, const QString& effectId)
{
    return stamp(time) + '_' + effectId + ".jpg";
}

QString productSnapshotName(const QDateTime& time)
{
    return PRODUCT_SNAPSHOT + stamp(time) + ".jpg";
}

QString shapePartOf(const QString& fileName)
{
    // In "2024-03-02_09-05-03_space.jpg" the last "_" is at 19 and the last "." at 25, so five
    // characters from 20 on give "space". Without a "_" the search yields -1 and `begin` becomes
    // 0.
    const qsizetype begin = fileName.lastIndexOf('_') + 1;
    const qsizetype end = fileName.lastIndexOf('.');
    return end < begin ? QString() : fileName.sliced(begin, end - begin);
}

bool isShapeName(const QString& shapePart)
{
    // Only the registry's side is lower-cased, so "Space" is not accepted.
    return std::ranges::any_of(effectRegistry(), [&](const EffectRow& row) { return row.name.toLower() == shapePart; });
}

bool isCreationName(const QString& fileName)
{
    const QDateTime time = stampAt(fileName, 0);
    const QString shape = shapePartOf(fileName);
    // The comparison catches what the parts let through: "2024-03-02_09-05-03_x_space.jpg" has a
    // valid time and shape, but is rebuilt without "x_".
    return time.isValid() && isShapeName(shape) && fileName == creationName(time, shape);
}

bool isProductSnapshotName(const QString& fileName)
{
    const QDateTime time = stampAt(fileName, PRODUCT_SNAPSHOT.size());
    // The prefix was merely skipped by its length; this comparison is what checks it.
    return time.isValid() && fileName == productSnapshotName(time);
}

} // namespace zepta
