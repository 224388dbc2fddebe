#pragma once

#include "desktop/DeviceProfile.h"

#include <QStringList>
#include <variant>

namespace zepta {

/// What the command line asks for. An empty text means that the option was not given; paths are absolute.
struct Options {
    /// The program has nothing to do but print `message` and end with `status`.
    struct Exit {
        QString message;
        int status = 0;
    };

    /// `arguments` begin with the program's name.
    static std::variant<Options, Exit> parse(const QStringList& arguments);

    DeviceProfile device = DeviceProfile::all().front();
    QString dataDir;
    QString siteUrl;
    QString cameraFile;
};

} // namespace zepta
