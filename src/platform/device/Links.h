/// Opens addresses outside the app.
#pragma once

#include <QString>

namespace zepta {

class Links {
public:
    virtual ~Links() = default;

    /// False when nothing took the link, such as the link of an app that is not installed.
    virtual bool open(const QString& url) = 0;
};

} // namespace zepta
