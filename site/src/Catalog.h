/// Serves the app info and the product list from the operator's files, which are read anew for every request.
#pragma once

#include "Addresses.h"
#include "Server.h"

#include <QStringList>

namespace zepta::site {

struct Product {
    QString nid;
    QString title;
    QString price;
    QString currency;
    QStringList sizes;
};

class Catalog {
public:
    /// Puts the default files into `folder` where they are missing.
    Catalog(Server& server, const Addresses& addresses, QString folder);

    /// A hidden product, or one without a price, is not for sale.
    std::optional<Product> productForSale(const QString& nid) const;

private:
    QJsonValue load(const QString& fileName) const;
    QJsonValue withAbsoluteAddresses(const QJsonValue& value) const;

    const Addresses& _addresses;
    QString _folder;
};

} // namespace zepta::site
