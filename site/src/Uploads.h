/// Takes uploaded pictures, keeps each in three sizes and serves them.
#pragma once

#include "Addresses.h"
#include "Database.h"
#include "Server.h"

#include <semaphore>

class QImage;

namespace zepta::site {

/// The effect id under which the app uploads the picture of an order.
inline const QString PRODUCT_SNAPSHOT = "product_snapshot";

/// The error form of uploads and submissions.
Reply submissionError(Status status, const QString& problem);

class Uploads {
public:
    Uploads(Server& server, Database& database, const Addresses& addresses, const QString& folder);

private:
    Reply receive(const Request& request);
    Reply store(const QImage& image, const QString& effect);
    Reply picture(const QString& fileName) const;
    QString path(const QString& name, PictureSize size) const;

    Database& _database;
    const Addresses& _addresses;
    QString _folder;
    /// A decoded picture can take half a gigabyte, so only a few are worked on at once.
    std::counting_semaphore<> _decoders{4};
};

} // namespace zepta::site
