#pragma once

#include "platform/media/ImageCodec.h"
#include "platform/scene/Bitmap.h"
#include "support/TestApp.h"

#include <QRegularExpression>

namespace zepta {

/// The app with a site that sells three products, of which the poster takes only large pictures.
struct ShopFixture : testing::Test {
    static inline const QString photoUrl = "http://site.example/product.jpg";
    static inline const QString titleTail = "$ (incl. shipping)";

    static QImage picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(0xFFFFC400);
        return image;
    }

    static void stock(TestApp& shop)
    {
        shop.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([
            {"nid": 1, "title": "Bag", "price": 19, "imageUrl": "http://site.example/product.jpg"},
            {"nid": 2, "title": "Shirt & tie #1", "price": 29, "description": "50% + 50%", "size": "S,M+"},
            {"nid": 3, "title": "Poster", "price": 39, "min_width": 900}])");
        shop.http.answer(photoUrl, encodeJpeg(picture({60, 60})));
    }

    /// Begins the change to the shop with a picture of this width.
    static void askForShop(TestApp& shop, int width = 900)
    {
        shop.goTo(Section::home);
        shop.appVO().shopImage = make<Bitmap>(picture({30, 40}));
        shop.appVO().shopImageWidth = width;
        shop.appVO().shopImageHeight = width * 4.0 / 3;
        shop.main().changeSection(Section::shop);
    }

    ShopFixture() { stock(app); }

    void enterShop(int width = 900)
    {
        askForShop(app, width);
        app.settle();
    }

    void swipe(SwipeDirection direction)
    {
        app.swipe(direction);
        app.settle();
    }

    void flip()
    {
        app.tapBar(BarButton::shop);
        app.settle();
    }

    /// The names on the cards that can be seen.
    QString card()
    {
        return app.texts().filter(titleTail).replaceInStrings(QRegularExpression("    .*"), "").join('|');
    }

    void expectError(ErrorCode code)
    {
        EXPECT_EQ(app.section(), Section::error);
        EXPECT_TRUE(app.shows(messageOf(code))) << qPrintable(app.texts().join('|'));
        EXPECT_FALSE(app.isLocked());
    }

    TestApp app;
};

} // namespace zepta
