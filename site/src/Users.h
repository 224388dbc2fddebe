/// Keeps the user records, which let a user's identifier and hints follow them to another installation.
#pragma once

#include "Database.h"
#include "Server.h"

namespace zepta::site {

class Gallery;

/// A user name is an e-mail address, or the identifier that stands in for one.
bool isUserName(const QString& text);

class Users {
public:
    Users(Server& server, Database& database, const Gallery& gallery);

private:
    Reply record(const QString& user) const;
    Reply merge(const Request& request);

    Database& _database;
    const Gallery& _gallery;
};

} // namespace zepta::site
