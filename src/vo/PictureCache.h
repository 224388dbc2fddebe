/// The downloaded pictures by address.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace zepta {

/// `value` gives a null picture for one that was never loaded or failed.
using PictureCache = QHash<QString, QImage>;

} // namespace zepta
