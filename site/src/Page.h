/// Makes HTML replies of the files in pages/.
#pragma once

#include "Reply.h"

#include <QHash>

namespace zepta::site {

/// The named page inside the common layout, each {{key}} replaced by its value. Every value is escaped.
Reply page(const QString& name, const QString& title, QHash<QString, QString> values = {});

} // namespace zepta::site
