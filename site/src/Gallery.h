/// Takes submissions, and publishes the listed ones as a count, rows and pages.
#pragma once

#include "Addresses.h"
#include "Database.h"
#include "Server.h"

namespace zepta::site {

class Gallery {
public:
    Gallery(Server& server, Database& database, const Addresses& addresses);

    /// The user's submissions in the form of the app's submitted-images list, oldest first.
    QString submittedImages(const QString& user) const;

private:
    Reply submit(const Request& request);
    qint64 count() const;
    Reply rows(const Request& request) const;
    QJsonObject toJson(const Row& submission) const;
    Reply creationPage(const Request& request) const;

    Database& _database;
    const Addresses& _addresses;
};

} // namespace zepta::site
