/*
 * Holds the settings whose values come from the build configuration or are derived from it. The
 * site's addresses live in one object that can be exchanged as a whole, and the public names are
 * references into it, so they follow a change. The remaining values are constants, built from top
 * to bottom, where a later one may use an earlier one. The screen density is mapped to an artwork
 * frame by counting bounds.
 */
#include "settings/Config.h"

#include "Configured.h"

#include <algorithm>

namespace zepta::Config {
namespace {

struct Site {
    QString base;
    QString plainBase;
    // Members are initialised in the order of their declaration, so the two bases must stay first
    // and userRecord must stay above userQuery.
    QString userRecord = base + "/app/php/2/UserController.php";
    QString userQuery = userRecord + "?u=";
    QString products = base + "/app/php/ProductsController.php";
    QString checkout = base + "/app/php/paypal/startPayment.php?";
    QString newsfeed = plainBase + "/3/newsfeed/index.php";
    QString appInfo = base + "/app/json/app_basic_info_1.5.json";
    QString galleryCount = base + "/gallery/rest/views/webgallery_info.json";
    QString galleryRows = base + "/gallery/rest/views/webgallery.json";
    QString upload = base + "/app/php/send_file_drupal.php";
    QString submission = base + "/app/php/write_db_drupal_with_url_reply.php";
};

Site siteAt(const QString& base, const QString& plainBase)
{
    // The endpoints begin with a slash, so one at the end of the base is cut: "site/" becomes
    // "site", and the joined path has a single slash.
    const auto bare = [](const QString& url) { return url.endsWith('/') ? url.chopped(1) : url; };
    // Only the bases are given; the endpoints follow from their default initialisers.
    return {bare(base), bare(plainBase)};
}

Site site = siteAt(configured::SITE_URL, configured::SITE_URL_HTTP);

// These two must stay above the share texts further down, which are built from them when the
// program starts.
const QString HANDLE = QString('@') + configured::ACCOUNT_NAME;
const QString HASHTAGS = " #zepta #zeptagraphy ";

} // namespace

void useSite(const QString& url)
{
    // Assigns new contents to the same object, so the references below remain valid. A QString
    // copied from one of them earlier keeps the old address.
    site = siteAt(url, url);
}

// Each must be a reference to the member, since a copy would miss a later useSite.
const QString& SITE_URL = site.base;
const QString& SITE_URL_HTTP = site.plainBase;
const QString& CONNECTION_TEST_URL = site.base;
const QString& DRUPAL_USER_VO_DB_PATH_GET = site.userQuery;
const QString& DRUPAL_USER_VO_DB_PATH_PUT = site.userRecord;
const QString& DRUPAL_PRODUCTS_PATH_GET = site.products;
const QString& ZEPTA_PAYPAL_CHECKOUT_PATH = site.checkout;
const QString& ZEPTA_NEWSFEED_PATH = site.newsfeed;
const QString& VERSION_CHECK_URL = site.appInfo;
const QString& ZEPTA_URL_GALLERY_DRUPAL_COUNT = site.galleryCount;
const QString& ZEPTA_URL_GALLERY_DRUPAL = site.galleryRows;
const QString& URL_UPLOAD = site.upload;
const QString& URL_APPLY_CONTEST = site.submission;
const QString& FACEBOOK_POST_PHOTO_CAPTION = site.plainBase;
const QString& FACEBOOK_POST_PHOTO_LINK = site.plainBase;

// Initialised at program start. The order between source files is not fixed, so a global object
// elsewhere must not read these while it is being constructed.
const QString VERSION = configured::VERSION;
const QString APP_ID = configured::APP_ID;
const QString ZEPTA_EMAIL_PREFIX = QString('@') + configured::MAIL_DOMAIN;
const QString CONTEST_DEFAULT_EMAIL_ADDRESS = configured::DEFAULT_EMAIL_ADDRESS;
const QString FACEBOOK_APP_ID = configured::FACEBOOK_APP_ID;
const QString ZEPTA_FACEBOOK_PAGE_ID = configured::FACEBOOK_PAGE_ID;
const QString GOOGLE_ANALYTICS_ID = configured::GOOGLE_ANALYTICS_ID;
const QString ANALYTICS_COLLECTOR_URL = configured::ANALYTICS_COLLECTOR_URL;
const QString PINTEREST_CLIENT_ID = configured::PINTEREST_CLIENT_ID;
const QString APP_STORE_IOS_ID = configured::APP_STORE_IOS_ID;
const QString APP_STORE_IOS = configured::APP_STORE_IOS;
const QString APP_STORE_ANDROID = configured::APP_STORE_ANDROID;
const QString ZEPTA_URL_FACEBOOK = configured::URL_FACEBOOK;
const QString ZEPTA_URL_TUMBLR = configured::URL_TUMBLR;
const QString ZEPTA_URL_PINTEREST = configured::URL_PINTEREST;
const QString ZEPTA_URL_TWITTER = configured::URL_TWITTER;
const QString ZEPTA_URL_TWITTER_APP = QString("twitter://user?screen_name=") + configured::ACCOUNT_NAME;
const QString ZEPTA_URL_INSTAGRAM = configured::URL_INSTAGRAM;
const QString TUMBLR_API_URL = configured::TUMBLR_API_URL;
const QString TUMBLR_HOST = configured::TUMBLR_HOST;
const QString TUMBLR_API_KEY = configured::TUMBLR_API_KEY;

// The blanks at the ends are part of the text, so it can be joined to other words directly. For an
// account "name" this is " @name #zepta #zeptagraphy ", while the Twitter text puts the handle
// last.
const QString ZEPTA_HASH = ' ' + HANDLE + HASHTAGS;
const QString SHARE_TEXT_TWITTER = HASHTAGS + HANDLE + ' ';
// Must precede the subject line, which begins with it.
const QString INVITE_FRIENDS_TITLE = QString(configured::MAIL_DOMAIN).toUpper();
const QString ZEPTA_SUBJECT = INVITE_FRIENDS_TITLE + " - Photo art app";

const bool DEBUG = configured::DEBUG;
const QString ANDROID_ARCHITECTURE = configured::ANDROID_ARCHITECTURE;

std::optional<int> dpiFrame(double dpi)
{
    // The number of bounds below the density is the frame: 170 exceeds just 0 and gives 1, 171
    // gives 2, and 600 exceeds four bounds and gives 4. At 0 or less no bound is exceeded, and the
    // same holds for NaN.
    const auto frame = static_cast<int>(std::ranges::count_if(DPI_ARRAY, [dpi](double bound) { return dpi > bound; }));
    return frame > 0 ? std::optional(frame) : std::nullopt;
}

} // namespace zepta::Config
