#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QStringList>
#include <vector>

namespace zepta {

/// The content of an artwork file, shared by all its clips: a filled outline, or a named group of further drawings.
struct Drawing {
    /// The artwork compiled in under that name, read on first use.
    static const Drawing& named(const QString& name);

    bool isGroup() const { return !name.isEmpty(); }

    int frame = 0; ///< the frame of the group around it that shows it; 0 for all

    QPainterPath path;
    QBrush brush;

    QString name;
    QPointF position; ///< of the group's origin, in the group around it
    QStringList frameLabels;
    std::vector<Drawing> elements;
};

} // namespace zepta
