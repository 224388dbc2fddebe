#include "capture/CreationName.h"

namespace zepta {
namespace {

QString stamp(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd_HH-mm-ss");
}

} // namespace

QString creationName(const QDateTime& time, const QString& effectId)
{
    return stamp(time) + '_' + effectId + ".jpg";
}

QString productSnapshotName(const QDateTime& time)
{
    return "zepta_purchase_" + stamp(time) + ".jpg";
}

QString shapePartOf(const QString& fileName)
{
    const qsizetype begin = fileName.lastIndexOf('_') + 1;
    const qsizetype end = fileName.lastIndexOf('.');
    return end < begin ? QString() : fileName.sliced(begin, end - begin);
}

} // namespace zepta
