/*
 * Answers two of the app's requests straight from JSON files that the operator may edit, and looks
 * up single products for the checkout. The constructor fills in missing files and registers a
 * handler for each, which runs load() and then withAbsoluteAddresses() on the result.
 * productForSale() shares load() but takes the texts as they stand. Nothing is cached, so an edit
 * shows with the next request, and a broken file fails that request.
 */
#include "Catalog.h"

#include "Files.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace zepta::site {
namespace {

const QString APP_INFO = "app-info.json";
const QString PRODUCTS = "products.json";
const QStringList ADDRESS_KEYS = {"url", "imageUrl", "imageOverlayUrl"};

/// The operator may write a number with or without quotes.
QString text(const QJsonValue& value)
{
    // An unquoted 12.50 comes out as "12.5", while a quoted one keeps its zero. A missing member
    // gives an empty text.
    return value.toVariant().toString();
}

bool isHidden(const QJsonValue& product)
{
    return product["hidden"].toBool() || text(product["hidden"]) == "1";
}

} // namespace

Catalog::Catalog(Server& server, const Addresses& addresses, QString folder)
    : _addresses(addresses), _folder(std::move(folder))
{
    // The handler outlives this constructor, so it copies fileName and needs this object to stay
    // where it is.
    const auto serve = [&](const char* path, const QString& fileName) {
        if (const QString file = _folder + '/' + fileName; !QFile::exists(file))
            writeFile(file, readFile(":/defaults/" + fileName));
        server.get(path, jsonError,
                   [this, fileName](const Request&) { return Reply::json(withAbsoluteAddresses(load(fileName))); });
    };
    serve("/app/json/app_basic_info_1.5.json", APP_INFO);
    serve("/app/php/ProductsController.php", PRODUCTS);
}

std::optional<Product> Catalog::productForSale(const QString& nid) const
{
    for (const QJsonValue product : load(PRODUCTS).toArray()) {
        // A hidden or unpriced entry is only passed over: a later one with the same nid can still
        // match.
        if (text(product["nid"]) != nid || isHidden(product) || text(product["price"]).isEmpty())
            continue;
        return Product{.nid = nid,
                       .title = text(product["title"]),
                       .price = text(product["price"]),
                       .currency = text(load(APP_INFO)["shop_currency"]),
                       .sizes = text(product["size"]).split(',', Qt::SkipEmptyParts)};
    }
    return std::nullopt;
}

QJsonValue Catalog::load(const QString& fileName) const
{
    // The operator may link these files here from elsewhere. Links are refused among the pictures, whose names the
    // clients choose, not here.
    const QString path = _folder + '/' + fileName;
    // Resolves links first, because readFile() refuses them. The result is empty when the target
    // does not exist, and the plain path then makes readFile() throw.
    const QString target = QFileInfo(path).canonicalFilePath();
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(readFile(target.isEmpty() ? path : target), &error);
    if (document.isNull())
        throw std::runtime_error(
            QString("%1, byte %2: %3").arg(fileName).arg(error.offset).arg(error.errorString()).toStdString());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

/// The files name this site's pictures and pages by path, so they hold wherever the site is published.
QJsonValue Catalog::withAbsoluteAddresses(const QJsonValue& value) const
{
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (QJsonValueRef element : array)
            element = withAbsoluteAddresses(element);
        return array;
    }
    if (!value.isObject())
        return value;

    QJsonObject object = value.toObject();
    // keys() is a copy, so members can be replaced during the loop.
    for (const QString& key : object.keys()) {
        const QJsonValue member = object.value(key);
        // An address that is no string, such as null, becomes an empty text.
        object[key] =
            ADDRESS_KEYS.contains(key) ? _addresses.absolute(member.toString()) : withAbsoluteAddresses(member);
    }
    return object;
}

} // namespace zepta::site
