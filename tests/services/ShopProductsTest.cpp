/*
 * Checks how the product list is read from the server's reply and which products are offered for a
 * picture of a given size. The reader has to cope with numbers sent as text and with missing
 * values, and it reports either a sorted list or an error. The choice of products is a plain
 * function, tested on a table of sizes around its limits.
 */
#include "events/ApplicationEvent.h"
#include "services/ProductFitting.h"
#include "services/ShopProductsManager.h"
#include "support/ModelFixture.h"

namespace zepta {
namespace {

// Joins the titles in list order, so one comparison checks both the selection and the order.
QString titlesOf(const ShopProducts& products)
{
    QStringList titles;
    for (const auto& product : products)
        titles << product->title;
    return titles.join(' ');
}

struct ShopProductsManagerTest : ModelFixture {
    ShopProductsManagerTest()
    {
        manager.on(ApplicationEvent::ON_PRODUCTS_DATA_LOADED, [this](const ShopProducts& list) { loaded = list; });
        manager.on(ApplicationEvent::ON_PRODUCTS_DATA_LOAD_ERROR, [this] { ++errors; });
    }

    // Sets the reply, asks for it and lets it arrive, so the outcome is known on return.
    void fetch(const QByteArray& body)
    {
        http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, body);
        manager.get();
        scheduler.advance(0s);
    }

    ShopProductsManager manager{http};
    ShopProducts loaded;
    int errors = 0;
};

TEST_F(ShopProductsManagerTest, ReadsLooseValuesAndSortsByNumber)
{
    // As text "10" would sort before "2", so the order shows a comparison by number, with 0 placed
    // last. A price of 0 sent as a number means that none is set, while the text "0" is kept as a
    // price. Of the values for `hidden`, true and "1" count, but the text "true" does not.
    fetch(R"([{"title": "last", "display_order": 0, "price": 0, "areawidth": 0, "size": "", "hidden": "true"},
              {"title": "ten", "display_order": "10", "hidden": true},
              {"title": "two", "display_order": 2, "price": "0", "nid": 12, "x": "12.5", "min_width": "499.9",
               "size": "S, M,", "hidden": "1"}])");
    ASSERT_EQ(titlesOf(loaded), "two ten last");

    const ShopProductVO& full = *loaded[0];
    EXPECT_EQ(full.price, "0");
    EXPECT_EQ(full.nid, "12");
    EXPECT_EQ(full.x, 12.5);
    EXPECT_EQ(full.minWidth, 499);
    // The text is cut at each comma and nothing is trimmed: the space before M stays, and the
    // comma at the end yields an empty size.
    EXPECT_EQ(full.sizes, QStringList({"S", " M", ""}));
    EXPECT_TRUE(full.hidden && loaded[1]->hidden);

    const ShopProductVO& bare = *loaded[2];
    EXPECT_EQ(bare.price, "No price set");
    EXPECT_EQ(bare.areawidth, 100);
    EXPECT_TRUE(bare.sizes.isEmpty());
    EXPECT_FALSE(bare.hidden);
}

TEST_F(ShopProductsManagerTest, AnythingButProductsIsAnErrorAndTheNextCallAsksAgain)
{
    manager.get();
    // A call made while a request is open sends no second one, so there is one error for both
    // calls.
    manager.get();
    scheduler.advance(0s);
    EXPECT_EQ(http.requests.size(), 1U);
    EXPECT_EQ(errors, 1);

    // Each of these also shows that an error frees the manager to ask again. A list of objects
    // counts as an error too if none of them is a usable product.
    for (const char* body : {"", "<html>", "[]", "{}", "[null]", R"([{}, {"size": 3}])"}) {
        errors = 0;
        fetch(body);
        EXPECT_EQ(errors, 1) << body;
    }
    EXPECT_TRUE(loaded.empty());
}

TEST(ProductFitting, GoesByWidthAndByTheProportionCutToTwoDecimals)
{
    ShopProducts products;
    for (const ShopProductVO& product : {ShopProductVO{.title = "any"},
                                         {.title = "large", .minWidth = 1000},
                                         {.title = "4:3", .category = "4:3"},
                                         {.title = "3:2", .category = "3:2"},
                                         {.title = "1:1", .category = "1:1"},
                                         {.title = "16:9", .category = "16:9"},
                                         {.title = "hidden", .hidden = true}})
        products.push_back(std::make_shared<ShopProductVO>(product));

    // The proportion is height by width, cut and not rounded: 1149 / 1000 gives 1.14 and fits 1:1,
    // while 1150 gives 1.15 and does not. By these cases 1:1 runs from 0.90 to 1.14, 4:3 takes
    // 1.20 to 1.45, and 3:2 runs from 1.46 to 1.60. At 900 by 1600 the 16:9 product is not
    // offered. A width of 0 still gets the product without a category, but one that is not a
    // number gets nothing.
    const struct {
        double width, height;
        const char* fitting;
    } cases[] = {
        {1000, 899, "any large"},      {1000, 900, "any large 1:1"},
        {1000, 1149, "any large 1:1"}, {1000, 1150, "any large"},
        {1000, 1200, "any large 4:3"}, {1000, 1459, "any large 4:3"},
        {1000, 1460, "any large 3:2"}, {1000, 1609, "any large 3:2"},
        {1000, 1610, "any large"},     {900, 1600, "any"},
        {999.5, 1459.5, "any 3:2"},    {0, 100, "any"},
        {NOT_A_NUMBER, 100, ""},
    };
    for (const auto& [width, height, fitting] : cases)
        EXPECT_EQ(titlesOf(getFittingProducts(products, width, height, false)), fitting) << width << 'x' << height;
    // The last argument lets hidden products in; the limits of width and proportion still apply.
    EXPECT_EQ(titlesOf(getFittingProducts(products, 400, 100, true)), "any hidden");
}

} // namespace
} // namespace zepta
