/// The whole product site: owns its parts, each of which adds its routes to the server.
#pragma once

#include "Catalog.h"
#include "Checkout.h"
#include "Gallery.h"
#include "Uploads.h"
#include "Users.h"

namespace zepta::site {

class Site {
public:
    /// Throws when the data folder cannot be used. The pictures worked on at once take up to `pictureMemory` bytes.
    Site(Server& server, const QString& dataFolder, const QString& publicUrl, qint64 pictureMemory);

private:
    Addresses _addresses;
    Database _database;
    Uploads _uploads;
    Gallery _gallery;
    Users _users;
    Catalog _catalog;
    Checkout _checkout;
};

} // namespace zepta::site
