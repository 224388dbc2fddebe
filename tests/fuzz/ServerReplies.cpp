// The first line of the input names a request, and the rest is the site's reply to it.

#include "fuzz/FuzzTarget.h"
#include "fuzz/ReturningUser.h"
#include "services/AssetLoaderManager.h"
#include "services/FileSaveToServerManager.h"
#include "services/ProductFitting.h"
#include "services/ShopProductsManager.h"
#include "services/SubmittedImagesManager.h"
#include "services/UserDataManager.h"
#include "services/UserGalleryCountManager.h"
#include "services/VersionCheckManager.h"
#include "share/GalleryPager.h"

namespace zepta {
namespace {

void openSettings(ReturningUser& app)
{
    app.goTo(Section::home);
    app.expectUsable();
    app.tapAt({420, 60}); // The round "i".
}

void comeBackToTheApp(ReturningUser& app)
{
    app.goTo(Section::home);
    app.application.dispatch(Application::ACTIVATE);
    app.application.dispatch(Application::ACTIVATE);
    app.pause();
}

// The closing pause lets the menu arrive before the callers look for its entries.
void openShareMenu(ReturningUser& app, Section section)
{
    app.goTo(section);
    app.tapBar(BarButton::plus);
    app.pause();
}

void submit(ReturningUser& app)
{
    openShareMenu(app, Section::devicegallery);
    // The taps follow one another through the menus. An id that the reply has kept off the screen
    // is passed over, and the next one is still tried.
    for (const char* id : {"zepta", "submit", "pinterest"})
        app.tryTap(id);
}

void buy(ReturningUser& app)
{
    openShareMenu(app, Section::devicegallery);
    app.tryTap("shop");
    app.expectUsable();
    // A reply may leave nothing to sell, and then the shop does not open. That is a proper end of
    // the journey, as the app has just been found usable.
    if (app.section() != Section::shop)
        return;
    app.tapBar(BarButton::shop);
    app.pause();
    app.expectUsable();
    app.tryTap("buy");
}

void browseGallery(ReturningUser& app)
{
    app.goTo(Section::usergallery);
    app.swipe(SwipeDirection::left);
    app.pause();
}

// One row of the table behind both targets. The managers' target uses the address and the
// changeable items, the app's target also takes the journey, and corpus() builds a starting input
// from the name and the sound reply.
struct Request {
    QByteArray name;
    QString address;
    void (*journey)(ReturningUser&); ///< To where the reply matters.
    QStringList changeable;          ///< The stored items that the reply has a say in.
    QByteArray soundReply;
};

const std::vector<Request>& requests()
{
    using namespace Config;
    // Built on the first call and kept until the program ends, so that the pointers which serve()
    // hands out stay valid.
    static const std::vector<Request> all{
        {"info",
         VERSION_CHECK_URL,
         openSettings,
         {NOTIFICATION_FILE},
         R"({"unsupported_devices":"a,b","minimum_heapsize":"48","maximum_heapsize":"256",
             "newsfeed_update_interval":"30","shop_currency":"$","shop_shipment":"","version_android":"2.0.1",
             "info_android":"News","notification":{"display":"true","0":{"date":"20240601","url":"http://a.example"}}})"},
        {"user",
         DRUPAL_USER_VO_DB_PATH_GET,
         submit,
         {GUID_ENC_FILE, TOOLTIP_ENC_FILE, SHAKENOTIFICATION_ENC_FILE, SUBMITTED_IMAGES_ENC_FILE},
         R"({"name":"ada","field_guid":{"und":[{"value":"g"}]},"field_tooltipseen":{"und":[{"value":"true"}]},
             "field_shakenotificationseen":{"und":[{"value":"true"}]},
             "field_submittedimages":{"und":[{"value":"a.jpg|b|c|1,d.jpg"}]}})"},
        {"count",
         ZEPTA_URL_GALLERY_DRUPAL_COUNT,
         comeBackToTheApp,
         {GALLERY_COUNT_ENC_FILE, GALLERY_DIFFERENCE_ENC_FILE},
         R"([{"count":"125"}])"},
        {"gallery",
         ZEPTA_URL_GALLERY_DRUPAL + "?",
         browseGallery,
         {},
         R"([{"url":"http://site.example/7","image-url-mid":"http://site.example/7.jpg","country":"Peru","city":"Lima",
              "nid":7},{"image-url-mid":"http://site.example/7.jpg"}])"},
        {"products",
         DRUPAL_PRODUCTS_PATH_GET,
         buy,
         {SUBMITTED_IMAGES_ENC_FILE},
         R"([{"nid":1,"title":"Bag","price":"19","description":"Cotton","imageUrl":"http://site.example/7.jpg",
              "imageOverlayUrl":"http://site.example/7.jpg","category":"all","display_order":1,"x":5,"y":5,"rotation":3,
              "areawidth":20,"areaheight":20,"min_width":10,"size":"","hidden":"0"},{"title":"Shirt","size":"S,M"}])"},
        {"upload",
         URL_UPLOAD,
         submit,
         {SUBMITTED_IMAGES_ENC_FILE},
         R"({"uri":"u","uri_full":"http://site.example/u","fid":"41"})"},
        {"submission",
         URL_APPLY_CONTEST,
         submit,
         {SUBMITTED_IMAGES_ENC_FILE},
         R"({"result":"success","code":"confirmation_send","errorcode":"db_error","url":"http://site.example/7",
             "image_url":"http://site.example/7.jpg","nid":7})"},
    };
    return all;
}

/// Whatever an entry holds, it must not spill into a second one, nor push the earlier one out.
void expectOneEntryAddedAtMost(const QString& before, const QString& after)
{
    // Commas separate the entries and bars the four fields of each. The list starts with a single
    // entry, so the text before the first comma must equal the whole earlier value.
    EXPECT_EQ(after.section(',', 0, 0), before);
    // What follows the first comma is empty, with 0 bars, or one entry of four fields, with 3. Any
    // other number means that text from the reply was taken for a separator or that a field is
    // missing.
    EXPECT_THAT(after.section(',', 1).count('|'), testing::AnyOf(0, 3)) << qPrintable(after);
    EXPECT_LE(after.count(','), 1) << qPrintable(after);
}

/// Null when the input names no request.
const Request* serve(const QByteArray& input, FakeHttp& http)
{
    // For "count\n[]" the name is the first 5 bytes and the reply starts at index 6. Without a
    // line break the name is empty and matches no request.
    const QByteArray name = input.left(input.indexOf('\n'));
    const auto request = std::ranges::find(requests(), name, &Request::name);
    if (request == requests().end())
        return nullptr;
    // Both callers do this before anything asks the site, as a request sent earlier would not meet
    // the reply under test.
    http.answer(request->address, input.mid(name.size() + 1));
    return &*request;
}

// Gives the reply to the service classes directly, without launching the app. All of them send
// their requests whichever one the input names, and the others get the sound answers that
// ReturningUser has set up.
void readByManagers(const QByteArray& input)
{
    ReturningUser user;
    const Request* request = serve(input, user.http);
    if (!request)
        return;

    // The managers work on the user's fakes, so they are declared after the user and thus
    // destroyed before it.
    ApplicationVO appVO(user.device, user.random, user.scheduler);
    SubmittedImagesManager submitted(user.store, user.disk);
    VersionCheckManager versionCheck(appVO, user.device);
    UserDataManager userData(appVO, user.http, submitted);
    UserGalleryCountManager galleryCount(user.http, user.random);
    ShopProductsManager shop(user.http);
    AssetLoaderManager pictures(user.http, user.decoder, user.scheduler, appVO.pictureCache);
    FileSaveToServerManager uploader(user.device, user.scheduler);
    const GalleryPager pager(user.http);

    versionCheck.init();
    userData.get(appVO.guid());
    galleryCount.check();
    shop.get();
    // The file is the picture that ReturningUser has put on the disk, without which front() would
    // have nothing to return.
    uploader.upload(user.disk.paths().front(), "space");
    user.pause();
    // The products come from the reply to shop.get(), so this has to wait for the pause above and
    // needs another one for its own downloads.
    pictures.loadShopItems(getFittingProducts(shop.products(), 1200, 1600), 450);
    user.pause();

    // Even a senseless reply has to bring its request to an end, or the app could wait for it
    // forever.
    EXPECT_EQ(user.http.openRequests(), 0);
    user.expectValuesWhole(request->changeable);
}

void readByApp(const QByteArray& input)
{
    ReturningUser app;
    const Request* request = serve(input, app.http);
    if (!request)
        return;

    // A reference, so that it shows the item as it stands after the journey, while the copy below
    // keeps the value from before.
    const QString& submitted = app.store.items[Config::SUBMITTED_IMAGES_ENC_FILE];
    const QString submittedBefore = submitted;
    app.launch();
    app.pause();
    request->journey(app);
    app.pause();

    // Without this check, a journey that no longer reaches its request would pass for every input
    // and test nothing.
    EXPECT_FALSE(app.http.requestsTo(request->address).empty()) << "the journey has lost its way";
    app.expectUsable();
    app.expectValuesWhole(request->changeable);
    if (request->name != "user") // The site's list of submissions replaces ours.
        expectOneEntryAddedAtMost(submittedBefore, submitted);
}

QByteArrayList corpus()
{
    // A negative count is well-formed JSON but must not be stored, since expectValuesWhole()
    // demands at least 0 for this item.
    QByteArrayList inputs{"count\n[{\"count\":-1}]"};
    // A row added to the table becomes a starting input for both targets without further work.
    for (const Request& request : requests())
        inputs << request.name + '\n' + request.soundReply;
    return inputs;
}

} // namespace

// The two targets share the inputs and differ in what reads them: the managers alone here, the
// whole app below.
const FuzzTarget FuzzTarget::serverReplies{"server_replies", readByManagers, corpus, true};
const FuzzTarget FuzzTarget::serverJourneys{"server_journeys", readByApp, corpus, true};

} // namespace zepta
