/// The app's settings: addresses, limits, durations, stored names and colours. Its texts are in Texts.h.
#pragma once

#include "platform/time/Scheduler.h"
#include "settings/ErrorCode.h"
#include "settings/Texts.h"

#include <QRgb>
#include <QString>

#include <array>
#include <chrono>
#include <optional>

namespace zepta::Config {

// The product site

/// Moves both base addresses, and every endpoint with them, to another site. Call it before the app starts.
void useSite(const QString& url);

extern const QString& SITE_URL;
extern const QString& SITE_URL_HTTP;
extern const QString& CONNECTION_TEST_URL;
extern const QString& DRUPAL_USER_VO_DB_PATH_GET; ///< Ends in "?u=".
extern const QString& DRUPAL_USER_VO_DB_PATH_PUT;
extern const QString& DRUPAL_PRODUCTS_PATH_GET;
extern const QString& ZEPTA_PAYPAL_CHECKOUT_PATH; ///< Ends in "?".
extern const QString& ZEPTA_NEWSFEED_PATH;
extern const QString& VERSION_CHECK_URL;
extern const QString& ZEPTA_URL_GALLERY_DRUPAL_COUNT;
extern const QString& ZEPTA_URL_GALLERY_DRUPAL;
extern const QString& URL_UPLOAD;
extern const QString& URL_APPLY_CONTEST;

// Identity, outside services and links; the values come from cmake/Settings.cmake

extern const QString VERSION;
extern const QString APP_ID;
extern const QString ZEPTA_EMAIL_PREFIX; ///< Despite its name, the at sign and domain that end a user identifier.
extern const QString CONTEST_DEFAULT_EMAIL_ADDRESS;
inline const QString FACEBOOK_APP_PERMISSIONS = "public_profile";
extern const QString FACEBOOK_APP_ID;
extern const QString ZEPTA_FACEBOOK_PAGE_ID;
extern const QString GOOGLE_ANALYTICS_ID;
extern const QString ANALYTICS_COLLECTOR_URL;
extern const QString PINTEREST_CLIENT_ID;
extern const QString APP_STORE_IOS_ID;
extern const QString APP_STORE_IOS;
extern const QString APP_STORE_ANDROID;
extern const QString ZEPTA_URL_FACEBOOK;
extern const QString ZEPTA_URL_TUMBLR;
extern const QString ZEPTA_URL_PINTEREST;
extern const QString ZEPTA_URL_TWITTER;
extern const QString ZEPTA_URL_TWITTER_APP;
extern const QString ZEPTA_URL_INSTAGRAM;
extern const QString TUMBLR_API_URL;
extern const QString TUMBLR_HOST;
extern const QString TUMBLR_API_KEY;

// Build switches

extern const bool DEBUG;
extern const QString ANDROID_ARCHITECTURE;
inline constexpr int FRAME_RATE = 60;

// Limits, intervals and quality

inline constexpr std::chrono::milliseconds NEWSFEED_UPDATE_INTERVAL{60'000};
inline constexpr std::chrono::milliseconds UPLOAD_TIMEOUT{90'000};
inline constexpr double ACCELEROMETER_THRESHOLD = 2; ///< The rise between two samples, in g, that is a shake.
inline constexpr int IMAGES_SAVED_TILL_RATEBOX_PROMPT = 10;
inline constexpr int COOLDOWN_DAYS_TILL_RATEBOX_PROMPT_AGAIN = 2;
inline constexpr int JPG_ENCODER_QUALITY = 90;
inline constexpr int JPG_ENCODER_QUALITY_PRODUCT = 75;
inline const QString SHOP_CURRENCY = "$";
inline const QString SHOP_SHIPMENT = " (incl. shipping)";

inline constexpr int GALLERY_DRUPAL_LIMIT = 20;
inline constexpr int GALLERY_DRUPAL_LOAD_GAP = 10;
inline constexpr int GALLERY_THUMB_WIDTH = 250;
inline constexpr int GALLERY_THUMB_HEIGHT = 333;

// Durations

inline constexpr Seconds DEFAULT_TWEEN_DURATION{0.3};
inline constexpr Seconds SHRINK_TWEEN_DURATION{0.3};
inline constexpr Seconds SHARE_MENUE_TWEEN_DURATION{0.3};
inline constexpr Seconds SAVING_DOT_TWEEN_DURATION{0.3};
inline constexpr Seconds GALLERY_IMAGE_FLIP_SPEED{0.4};
inline constexpr Seconds SETTINGS_OPEN_SPEED{0.3};
inline constexpr Seconds GALLERY_LOCATION_INFO_DISPLAY_DURATION{2.5};

// Under the documents folder: the creations, and the plain files in which earlier versions kept their values

inline const QString APP_DEVICE_FOLDER_PATH = "DCIM/Zepta/";
inline const QString SUBMITTED_EMAIL_FILE = "email.txt";
inline const QString GALLERY_COUNT_FILE = "gallery_count.txt";
inline const QString GUID_FILE = "guid.txt";
inline const QString TOOLTIP_FILE = "tooltip.txt";
inline const QString SHAKENOTIFICATION_FILE = "shake.txt";
inline const QString SUBMITTED_IMAGES_FILE = "submitted.txt";

// Items of the secure store

inline const QString EMAIL_FILE = "email";
inline const QString GALLERY_COUNT_ENC_FILE = "gallery_count";
inline const QString GALLERY_OFFSET_ENC_FILE = "gallery_offset";
inline const QString GALLERY_DIFFERENCE_ENC_FILE = "gallery_difference";
inline const QString NOTIFICATION_FILE = "notification";
inline const QString GUID_ENC_FILE = "guid";
inline const QString TOOLTIP_ENC_FILE = "tooltip";
inline const QString SHAKENOTIFICATION_ENC_FILE = "shake";
inline const QString SUBMITTED_IMAGES_ENC_FILE = "submitted";

// Colours

inline constexpr QRgb APP_COLOR_GREY = 0xDEDEDE;
inline constexpr QRgb APP_COLOR_GREY_DARK = 0xCCCCCC;
inline constexpr QRgb APP_COLOR_GREY_DARK2 = 0x979797;
inline constexpr QRgb APP_COLOR_BLUE = 0x3D58B9;
inline constexpr QRgb APP_COLOR_BLACK = 0x111111;
inline constexpr QRgb APP_COLOR_WHITE = 0xFFFFFF;
inline constexpr QRgb QZ_BLUE = 0x0041AA;
inline constexpr QRgb SETTINGS_BACKGROUND_COLOR = 0x303030;
inline constexpr QRgb SETTINGS_GRABBER_COLOR = 0x999999;
inline constexpr std::array<QRgb, 3> QZ_COLORS_ARRAY{0xFF0046, 0x00BE73, 0x0071E3};
inline constexpr std::array<QRgb, 3> EFFECT_3_COLORS_ARRAY{0xE200A0, 0x00FCFF, 0xC600FF};
inline constexpr std::array EFFECT_6_GLITCH_ARRAY{0.2, 120.0, 0.02}; ///< Strength, most iterations, seed.

// Screen density

/// The exclusive lower bound of each density bucket, which reaches up to and including the next bound.
inline constexpr std::array DPI_ARRAY{0.0, 170.0, 340.0, 500.0};

/// The frame, 1 to 4, that artwork shows on a screen of this density; none for a density of 0 or less.
std::optional<int> dpiFrame(double dpi);

} // namespace zepta::Config
