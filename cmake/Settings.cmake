# The values that differ from one deployment to the next. Set them with -DZEPTA_NAME=value.

option(ZEPTA_DEBUG "Frame-rate panel, debug text, hidden products, no analytics" OFF)

macro(zepta_setting name default description)
    set(ZEPTA_${name} "${default}" CACHE STRING "${description}")
endmacro()

zepta_setting(SITE_URL "http://127.0.0.1:8470" "Base address of the product site")
zepta_setting(SITE_URL_HTTP "http://127.0.0.1:8470" "Base address of the same site without TLS")
zepta_setting(MAIL_DOMAIN "zepta.example" "The product's domain, for user identifiers and mail subjects")
zepta_setting(DEFAULT_EMAIL_ADDRESS "anonymous@zepta.invalid" "Stands for an address that the user did not give")
zepta_setting(APP_ID "example.zepta.app" "The app's identifier in reverse-domain form")
zepta_setting(ANDROID_ARCHITECTURE "" "Processor family of an Android build")

zepta_setting(GOOGLE_ANALYTICS_ID "" "Analytics property id; without one nothing is reported")
zepta_setting(ANALYTICS_COLLECTOR_URL "" "Where analytics hits are posted; without it nothing is reported")
zepta_setting(FACEBOOK_APP_ID "" "Facebook application id")
zepta_setting(FACEBOOK_PAGE_ID "" "Id of the product's Facebook page")
zepta_setting(PINTEREST_CLIENT_ID "" "Pinterest client id")
zepta_setting(TUMBLR_API_URL "https://api.tumblr.com" "Base address of the Tumblr API")
zepta_setting(TUMBLR_HOST "tumblr.zepta.example" "Host name of the product's Tumblr blog")
zepta_setting(TUMBLR_API_KEY "" "Tumblr API key")

zepta_setting(APP_STORE_IOS_ID "" "Numeric App Store id; without one the app never asks for a rating")
zepta_setting(APP_STORE_IOS "https://store.example/ios/zepta" "The app's App Store page")
zepta_setting(APP_STORE_ANDROID "https://store.example/android?id=example.zepta.app" "The app's Google Play page")

zepta_setting(ACCOUNT_NAME "zepta_example" "The product's social account name, without the at sign")
zepta_setting(URL_FACEBOOK "https://facebook.example/zepta" "The product's Facebook page")
zepta_setting(URL_INSTAGRAM "https://instagram.example/zepta" "The product's Instagram account")
zepta_setting(URL_PINTEREST "https://pinterest.example/zepta" "The product's Pinterest account")
zepta_setting(URL_TUMBLR "https://tumblr.zepta.example" "The product's Tumblr blog")
zepta_setting(URL_TWITTER "https://twitter.example/zepta" "The product's Twitter account")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Configured.h.in ${PROJECT_BINARY_DIR}/generated/Configured.h @ONLY ESCAPE_QUOTES)
