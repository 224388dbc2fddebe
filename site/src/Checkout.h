/// The test checkout: shows an order, stores it once it is confirmed, and moves no money.
#pragma once

#include "Addresses.h"
#include "Catalog.h"
#include "Database.h"
#include "Server.h"

namespace zepta::site {

class Checkout {
public:
    Checkout(Server& server, Database& database, const Addresses& addresses, const Catalog& catalog);

private:
    struct Order;
    using Step = Reply (Checkout::*)(const Order&) const;

    /// Takes the step with the order that the request describes, or leads to the error page.
    Reply withOrder(Step step, const Request& request) const;
    Reply orderPage(const Order& order) const;
    Reply place(const Order& order) const;
    Reply receipt(const Request& request) const;

    Database& _database;
    const Addresses& _addresses;
    const Catalog& _catalog;
};

} // namespace zepta::site
