/// Tells the site that the launcher started for the app that this copy uses it, by holding a shared lock of the file
/// that the launcher names for the app's whole run. The site ends once no copy holds it.
#pragma once

#include "desktop/FileHandle.h"

#include <QString>

namespace zepta {

class SiteUse {
public:
    /// Holds nothing when there is no such file, as when the app was started without its launcher.
    explicit SiteUse(const QString& lockFile);

private:
    FileHandle _file;
};

} // namespace zepta
