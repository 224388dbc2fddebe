/*
 * Runs orders through the site's test checkout: the start page shows an order, the confirmation
 * stores it and redirects to a result page. The fixture prepares one good order, and the tests
 * either send it as it is, spoil one field of it, or change the catalog files under the running
 * site. What was stored is read back through site.orders(), so a refused order must leave that
 * list empty. The last test looks at the catalog's pictures instead, where the creation will be
 * printed.
 */
#include "SiteFixture.h"

namespace zepta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString START = "/app/php/paypal/startPayment.php";
const QString CONFIRM = "/app/php/paypal/confirmPayment.php";

class SiteCheckout : public SiteFixture {
protected:
    // The title and price contradict the catalog on purpose, where nid 101 is a shirt at 29, so a
    // page or an order that trusts the client shows at once. The snapshot and the purchased
    // picture are uploaded while this member is initialised, so the site must already be running
    // by then.
    SiteProcess::Fields order = {
        {"title", "Yacht"},
        {"price", "0.01"},
        {"nid", "101"},
        {"email", "ada+art@example.org"},
        {"field_order_image", site.upload(plainJpeg(), "product_snapshot")["fid"].toString()},
        {"file_nid", site.submit(plainJpeg(), {{"submissionType", "6"}})["nid"].toString()},
        {"size", "M"},
    };
};

TEST_F(SiteCheckout, StoresAnOrderOnceAtTheSitesOwnPrice)
{
    const std::string page = site.get(START, order).body.toStdString();
    for (const char* text : {">Shirt<", ">M<", ">29$<", "test checkout", "moves no money"})
        EXPECT_THAT(page, HasSubstr(text));
    // Looking at the start page must not store anything; that is left to the confirmation.
    EXPECT_THAT(site.orders(), IsEmpty());

    const QString result = site.postForm(CONFIRM, order).location;
    EXPECT_TRUE(result.startsWith("/app/php/paypal/DoExpressCheckoutPayment.php?"));
    // The same form sent twice leads to the same result page and, as the list below shows, to a
    // single order. The kill right after it gives the site no chance to write anything later, so
    // the order must have been on the disk when the reply came.
    EXPECT_EQ(site.postForm(CONFIRM, order).location, result);
    site.kill();
    site.start();

    EXPECT_THAT(site.get(result).body.toStdString(), HasSubstr(">29$<"));
    EXPECT_THAT(site.orders(), ElementsAre(SiteProcess::Order{"Shirt", "M", "29", "ada+art@example.org", "1"}));
}

TEST_F(SiteCheckout, ReadsTheCatalogThroughLinks)
{
    // As an operator keeps the files that it edits elsewhere.
    ASSERT_TRUE(QDir().mkdir(site.dataPath("edited")));
    for (const QString name : {"products.json", "app-info.json"}) {
        ASSERT_TRUE(QFile::rename(site.dataPath(name), site.dataPath("edited/" + name)));
        ASSERT_TRUE(QFile::link(site.dataPath("edited/" + name), site.dataPath(name)));
    }
    // Writes to the target of the link, so the new title and price can reach the site only through
    // the link.
    writeDataFile("edited/products.json", R"([{"nid": 101, "title": "Yacht", "price": 7, "size": "M"}])");

    EXPECT_EQ(site.get("/app/php/ProductsController.php").json()[0]["title"].toString(), "Yacht");
    EXPECT_EQ(site.get("/app/json/app_basic_info_1.5.json").json()["shop_currency"].toString(), "$");
    EXPECT_THAT(site.get(START, order).body.toStdString(), HasSubstr(">7$<"));
    EXPECT_TRUE(site.postForm(CONFIRM, order).location.startsWith("/app/php/paypal/DoExpressCheckoutPayment.php?"));
}

TEST_F(SiteCheckout, ABadOrderEndsOnTheErrorPage)
{
    const std::pair<QString, QString> faults[] = {
        {"nid", "999"},
        {"nid", "107"}, // hidden
        {"size", "XXS"},
        {"size", ""},
        {"email", ""},
        {"file_nid", "null"},
        {"field_order_image", site.upload(plainJpeg())["fid"].toString()},
    };
    // Each round spoils a single field of a good order, so a refusal is due to that field. Both
    // steps must refuse it, because a client can post a confirmation without having seen the start
    // page.
    for (const auto& [field, value] : faults) {
        SCOPED_TRACE((field + '=' + value).toStdString());
        auto faulty = order;
        faulty[field] = value;
        for (const auto& response : {site.get(START, faulty), site.postForm(CONFIRM, faulty)})
            EXPECT_TRUE(response.location.startsWith("/app/php/paypal/APIError.php?"));
    }
    // As a multipart body, the order escapes the library's own limit for forms.
    auto padded = order;
    padded["padding"] = QString(16 << 10, ' ');
    EXPECT_TRUE(site.postParts(CONFIRM, padded).location.startsWith("/app/php/paypal/APIError.php?"));
    EXPECT_THAT(site.orders(), IsEmpty());
}

TEST_F(SiteCheckout, FollowsTheOperatorsEditsAtOnceAndAfterARestart)
{
    writeDataFile("products.json", R"([{"nid": 101, "title": "Mug & <Co>", "price": 12.5}])");
    EXPECT_THAT(site.get(START, order).body.toStdString(), HasSubstr(">Mug &amp; &lt;Co&gt;<"));

    ASSERT_TRUE(site.stop());
    site.start();
    site.postForm(CONFIRM, order);
    // The title is stored as the operator wrote it and is escaped only on the page. The edited
    // product has no sizes, so the "M" of the order is dropped rather than stored.
    EXPECT_THAT(site.orders(), ElementsAre(SiteProcess::Order{"Mug & <Co>", "", "12.5", "ada+art@example.org", "1"}));

    writeDataFile("products.json", "[{");
    EXPECT_EQ(site.get("/app/php/ProductsController.php").status, 500);
    EXPECT_TRUE(site.get(START, order).location.contains("APIError.php"));
}

TEST_F(SiteCheckout, EveryProductsPictureIsLightWhereTheCreationGoes)
{
    const QJsonArray products = site.get("/app/php/ProductsController.php").json().toArray();
    ASSERT_FALSE(products.isEmpty());
    for (const QJsonValue product : products) {
        SCOPED_TRACE(product["title"].toString().toStdString());
        const QImage photo = decodeImage(site.get(product["imageUrl"].toString()).body).image;
        ASSERT_FALSE(photo.isNull());
        QImage overlay;
        if (product["imageOverlayUrl"].isString()) {
            overlay = decodeImage(site.get(product["imageOverlayUrl"].toString()).body).image;
            ASSERT_EQ(overlay.size(), photo.size());
        }

        // Maps the unit square to the print area. Qt applies the last call first: a spot is
        // scaled, then turned, then moved. For an area of 300 x 400 at (420, 100) without a turn,
        // the spot (0.5, 0.5) becomes the pixel (570, 300).
        QTransform area = QTransform::fromTranslate(product["x"].toDouble(), product["y"].toDouble());
        area.rotate(product["rotation"].toDouble());
        area.scale(product["areawidth"].toDouble(), product["areaheight"].toDouble());
        for (const QPointF spot : {QPointF(0.01, 0.01), {0.99, 0.01}, {0.5, 0.5}, {0.01, 0.99}, {0.99, 0.99}}) {
            const QPoint pixel = area.map(spot).toPoint();
            const bool covered = !overlay.isNull() && qAlpha(overlay.pixel(pixel)) == 255;
            // The creation is multiplied into the photo, so a dark spot would darken it. An opaque
            // overlay may hide a corner of the area but not its middle, the one spot whose x is
            // 0.5. Where the overlay is partly clear, the photo below still has to be light.
            EXPECT_TRUE(covered ? spot.x() != 0.5 : qGray(photo.pixel(pixel)) > 225) << spot.x() << ' ' << spot.y();
        }
    }
}

} // namespace
} // namespace zepta
