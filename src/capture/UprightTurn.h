/// Stands a photo upright: by its orientation code, and so that no landscape photo stays one.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace zepta {

struct Photo;

namespace OrientationCode {

inline const QString NORMAL = "NORMAL";
inline const QString UPSIDE_DOWN = "UPSIDE_DOWN";
inline const QString ROTATED_LEFT = "ROTATED_LEFT";
inline const QString ROTATED_RIGHT = "ROTATED_RIGHT";
inline const QString UNKNOWN = "UNKNOWN";

/// Every saved creation carries this code in the XMP property of that name, where it overrules any EXIF code.
inline const QString CREATION = "ZIZARAROD";
inline const QString XMP_PROPERTY = "orientation";

/// Empty without the field; a value that has no name stays its decimal text.
QString ofExifValue(std::optional<int> value);

} // namespace OrientationCode

enum class PhotoSource : std::uint8_t { camera, gallery };

/// Gives `photo` a new container that holds the picture, turned as its orientation code asks.
void standUpright(Photo& photo, QImage picture, PhotoSource source);

} // namespace zepta
