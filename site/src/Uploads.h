/// Takes uploaded pictures, keeps each in three sizes and serves them.
#pragma once

#include "Addresses.h"
#include "Database.h"
#include "MemoryBudget.h"
#include "Server.h"

class QImage;

namespace zepta::site {

/// The effect id under which the app uploads the picture of an order.
inline const QString PRODUCT_SNAPSHOT = "product_snapshot";

/// The error form of uploads and submissions.
Reply submissionError(Status status, const QString& problem);

class Uploads {
public:
    /// The pictures worked on at once take no more than `pictureMemory` bytes.
    Uploads(Server& server, Database& database, const Addresses& addresses, const QString& folder,
            qint64 pictureMemory);

private:
    void removeOrphans();
    Reply receive(const Request& request);
    Reply store(const QImage& image, const QString& effect);
    Reply picture(const QString& fileName) const;
    QString path(const QString& name, PictureSize size) const;

    Database& _database;
    const Addresses& _addresses;
    QString _folder;
    /// A picture can take far more memory than its file's size, and each takes its share before it is decoded.
    MemoryBudget _pictureMemory;
};

} // namespace zepta::site
