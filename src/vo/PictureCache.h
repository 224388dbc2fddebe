#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace zepta {

/// The downloaded pictures by address. `value` gives a null picture for one that was never loaded or failed.
using PictureCache = QHash<QString, QImage>;

} // namespace zepta
