/// The whole app with a saved creation, a site that accepts submissions, and one product for pictures 300 wide or more.
#pragma once

#include "display/LoaderOverlay.h"
#include "display/ProgressBar.h"
#include "platform/media/ImageCodec.h"
#include "support/TestApp.h"

namespace zepta {

// Tests derive from this and start the app themselves, so they can still change the disk, the
// store or the site's answers before app.start().
struct SharingFixture : testing::Test {
    // SubmissionTest expects the upload's effect_id to be "space", the last part of this name.
    static inline const QString CREATION = "2024-06-01_10-00-00_space.jpg";
    static inline const QString PAGE = "http://site.example/creation/7";
    static inline const QString IMAGE = "http://site.example/7.jpg";

    SharingFixture()
    {
        app.disk.put(creationPath, creationBytes);
        serveSite();
    }

    static QByteArray jpegOf(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(0xFFC400);
        return encodeJpeg(picture);
    }

    // Can be called again to put back answers that a test has replaced.
    void serveSite()
    {
        serveCount(125);
        app.http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"title":"Bag","category":"all","min_width":300}])");
        // The upload and the record take one second each, which lets a test step in between: 0.5s
        // after submitting the upload is still running, after 1.5s the record is.
        app.http.answer(Config::URL_UPLOAD, R"({"uri":"u","uri_full":"http://site.example/upload.jpg","fid":41})", 1s);
        app.http.answer(Config::URL_APPLY_CONTEST, accepted(), 1s);
        app.http.answer(IMAGE, jpegOf({60, 40}));
    }

    void serveCount(int count)
    {
        app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, "[{\"count\":" + QByteArray::number(count) + "}]");
    }

    // The url, image_url and nid match PAGE, IMAGE and the "7" used elsewhere in the fixture, so
    // tests can compare against those.
    static QByteArray accepted(const QString& code = "ok")
    {
        return QString(R"({"result":"success","code":"%1","url":"%2","image_url":"%3","nid":7})")
            .arg(code, PAGE, IMAGE)
            .toUtf8();
    }

    /// What the submitted list says of the creation from the next start on.
    void listAsSubmitted() { app.store.items["submitted"] = QStringList{CREATION, PAGE, IMAGE, "7"}.join('|'); }

    void openMenuInGallery()
    {
        app.start();
        app.goTo(Section::devicegallery);
        app.tapBar(BarButton::plus);
        app.settle();
    }

    void choose(const QString& id)
    {
        app.tapId(id);
        app.settle();
    }

    void tapBesideMenu()
    {
        app.tapAt({10, 10});
        app.settle();
    }

    FakeWebView& page() { return app.webViews.newest(); }

    // Needs a started app, because the message goes to the newest web view.
    void revealPage()
    {
        page().sendMessage(R"({"image_loaded":2,"total":20})");
        app.settle();
    }

    // Does not settle, so the caller decides how far the app gets after the tap. Both default
    // dimensions lie above the product's minimum width of 300.
    void tapCreationInPage(const QString& dimensions = "1200,900")
    {
        page().sendMessage(
            QString(R"({"url":"%1","image":"%2","nid":"7","dimensions":"%3"})").arg(PAGE, IMAGE, dimensions));
    }

    void openMenuInNewsfeed()
    {
        app.start();
        revealPage();
        tapCreationInPage();
        app.settle();
    }

    bool overlayIsUp() { return app.main().overlay().isOpen(); }

    /// The user reads this message in the error section, and can go on from there.
    void expectError(ErrorCode code)
    {
        EXPECT_EQ(app.section(), Section::error);
        EXPECT_TRUE(app.shows(messageOf(code))) << qPrintable(app.texts().join(" | "));
        // One check for everything that could keep the user from going on: a lock, an open overlay
        // or a progress bar.
        EXPECT_FALSE(app.isLocked() || overlayIsUp() || app.main().progress().isShown());
    }

    // Must stay above creationPath, whose initializer uses app.disk; members are initialized in
    // the order of their declaration.
    TestApp app;
    const QString creationPath = app.disk.inDocuments(Config::APP_DEVICE_FOLDER_PATH + CREATION);
    // 300 wide, which just reaches the product's min_width.
    const QByteArray creationBytes = jpegOf({300, 400});
};

} // namespace zepta
