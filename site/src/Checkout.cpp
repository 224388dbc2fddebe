/*
 * Leads a purchase from the order page through its confirmation to a receipt. Showing and
 * confirming both pass through withOrder(), which builds the order anew from the request, the
 * catalog and the database, so nothing is kept between the two and the confirmation repeats the
 * checks. place() stores the order and redirects to receipt(), which reads it back. A refused
 * order ends in a redirect to the error page with a short reason.
 */
#include "Checkout.h"

#include "Page.h"
#include "Uploads.h"
#include "Users.h"

namespace zepta::site {
namespace {

// The app knows the end of a checkout by these two addresses.
constexpr const char* RESULT_PATH = "/app/php/paypal/DoExpressCheckoutPayment.php";
constexpr const char* ERROR_PATH = "/app/php/paypal/APIError.php";
/// Far more than the few short fields of the order page's form.
constexpr qint64 MAX_BODY_BYTES = 16 << 10;

// The reason goes into the address as it is, so it has to be a plain word. errorPage() turns it
// into a sentence.
Reply failure(const QString& reason)
{
    return Reply::redirect(ERROR_PATH + ("?reason=" + reason));
}

Reply checkoutError(Status, const QString&)
{
    // "site" has no entry in errorPage(), so the buyer reads the general sentence there, and the
    // status and details are dropped.
    return failure("site");
}

Reply errorPage(const Request& request)
{
    static const QHash<QString, QString> MESSAGES = {
        {"declined", "You cancelled the order."},
        {"product", "This product is not for sale."},
        {"size", "This product does not come in that size."},
        {"incomplete", "The order did not reach us in one piece."},
    };
    const QString message = MESSAGES.value(request.text("reason"), "The order could not be placed.");
    return page("problem", "No order placed", {{"message", message + " This test checkout moved no money."}});
}

QString sizeLabel(const QString& size)
{
    return size.isEmpty() ? "One size" : size;
}

} // namespace

// Built by withOrder() after its checks. An empty size means that the product has no sizes to
// choose from.
struct Checkout::Order {
    Product product;
    QString size;
    QString user;
    QString snapshotId;
    QString snapshotName;
    QString creation;
};

Checkout::Checkout(Server& server, Database& database, const Addresses& addresses, const Catalog& catalog)
    : _database(database), _addresses(addresses), _catalog(catalog)
{
    server.get("/app/php/paypal/startPayment.php", checkoutError,
               std::bind_front(&Checkout::withOrder, this, &Checkout::orderPage));
    server.post("/app/php/paypal/confirmPayment.php", checkoutError, MAX_BODY_BYTES,
                std::bind_front(&Checkout::withOrder, this, &Checkout::place));
    server.get(RESULT_PATH, checkoutError, std::bind_front(&Checkout::receipt, this));
    // Uses pageError, since checkoutError would redirect a failure of this page to the page
    // itself.
    server.get(ERROR_PATH, pageError, errorPage);
}

Reply Checkout::withOrder(Step step, const Request& request) const
{
    // The request names a title and a price too, but only the site's own count.
    const auto product = _catalog.productForSale(request.text("nid"));
    if (!product)
        return failure("product");
    // A product without sizes ignores what the request says. For the sizes S and M, "M" passes,
    // while "XL" or an empty text is refused.
    const QString size = product->sizes.isEmpty() ? "" : request.text("size");
    if (!product->sizes.isEmpty() && !product->sizes.contains(size))
        return failure("size");

    // The picture must be a product snapshot: the fid of any other upload finds no row.
    const auto snapshot = _database.first("SELECT fid, name FROM uploads WHERE fid = ? AND effect = ?",
                                          {request.text("field_order_image"), PRODUCT_SNAPSHOT});
    const auto creation = _database.first("SELECT nid FROM submissions WHERE nid = ?", {request.text("file_nid")});
    if (!snapshot || !creation || !isUserName(request.text("email")))
        return failure("incomplete");

    return (this->*step)({.product = *product,
                          .size = size,
                          .user = request.text("email"),
                          .snapshotId = snapshot->value("fid"),
                          .snapshotName = snapshot->value("name"),
                          .creation = creation->value("nid")});
}

Reply Checkout::orderPage(const Order& order) const
{
    // "size" is the label to show, while "chosenSize" is the bare value that withOrder() compares
    // with the product's sizes. Price and currency are joined without a space: "12.50" and "EUR"
    // give "12.50EUR".
    return page("order", "Your order",
                {{"snapshot", _addresses.picture(order.snapshotName, PictureSize::full)},
                 {"product", order.product.title},
                 {"size", sizeLabel(order.size)},
                 {"price", order.product.price + order.product.currency},
                 {"nid", order.product.nid},
                 {"chosenSize", order.size},
                 {"email", order.user},
                 {"snapshotId", order.snapshotId},
                 {"creation", order.creation}});
}

Reply Checkout::place(const Order& order) const
{
    const Product& product = order.product;
    // There is one order per snapshot: confirming again changes nothing and leads to the same
    // receipt. Title, price and currency are copied, so a later edit of the product list leaves
    // the order as it was.
    _database.run(R"(INSERT INTO orders (snapshot, creation, user, product, title, size, price, currency)
                     VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (snapshot) DO NOTHING)",
                  {order.snapshotId, order.creation, order.user, product.nid, product.title, order.size, product.price,
                   product.currency});
    return Reply::redirect(RESULT_PATH + ("?order=" + order.snapshotId));
}

Reply Checkout::receipt(const Request& request) const
{
    // The request's "order" is the snapshot's fid, as place() put it into the address. The join
    // adds the picture's name.
    const auto found = _database.first("SELECT * FROM orders JOIN uploads ON fid = snapshot WHERE snapshot = ?",
                                       {request.text("order")});
    if (!found)
        return failure("incomplete");
    const Row& order = *found;
    return page("receipt", "Thank you!",
                {{"snapshot", _addresses.picture(order["name"], PictureSize::full)},
                 {"number", order["number"]},
                 {"product", order["title"]},
                 {"size", sizeLabel(order["size"])},
                 {"price", order["price"] + order["currency"]}});
}

} // namespace zepta::site
