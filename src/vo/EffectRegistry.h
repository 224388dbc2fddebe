/// The shapes that the user can choose from: four sets of ten.
#pragma once

#include <QString>

#include <span>

namespace zepta {

struct EffectRow {
    int id;            ///< The row's position in the registry.
    QString className; ///< Finds the class that draws the shape.
    QString name;      ///< In lower case it names the menu icon and ends the saved file's name: no "_", no ".".
    int set;
};

std::span<const EffectRow> effectRegistry();

} // namespace zepta
