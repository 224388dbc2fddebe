/*
 * Sets up an app whose store, disk and site already hold sound values, and checks afterwards that
 * an input has not spoilt them. The constructor fills the fakes before the app is launched and
 * keeps the first values in `_before`, against which expectValuesWhole() compares the store. A
 * caller that wants a different reply sets it after construction and before launch.
 */
#include "fuzz/ReturningUser.h"

#include "platform/render/Compositor.h"
#include "support/Photos.h"

#include <cmath>

namespace zepta {

ReturningUser::ReturningUser()
    : _before{
          {Config::EMAIL_FILE, "ada@example.org"},
          {Config::GUID_ENC_FILE, system.deviceId + Config::ZEPTA_EMAIL_PREFIX},
          {Config::GALLERY_COUNT_ENC_FILE, "120"},
          {Config::GALLERY_OFFSET_ENC_FILE, "3"},
          {Config::GALLERY_DIFFERENCE_ENC_FILE, "0"},
          {Config::NOTIFICATION_FILE, "20240101"},
          {Config::TOOLTIP_ENC_FILE, "true"},
          {Config::SHAKENOTIFICATION_ENC_FILE, "true"},
          {Config::SUBMITTED_IMAGES_ENC_FILE, "2024-05-01_10-00-00_duo.jpg|http://site.example/6|6.jpg|6"},
      }
{
    // Static, so that the picture is encoded once and not again for every input that builds a
    // user.
    static const QByteArray picture = markedJpeg({30, 40});
    store.items = _before;
    disk.put(disk.inDocuments(Config::APP_DEVICE_FOLDER_PATH + "2024-06-01_10-00-00_space.jpg"), picture);
    http.answer(PICTURE, picture);
    http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count":"120"}])");
    http.answer(Config::DRUPAL_PRODUCTS_PATH_GET, R"([{"title":"Bag"}])");
    http.answer(Config::URL_UPLOAD, R"({"uri":"u","uri_full":"http://site.example/u","fid":41})");
    http.answer(Config::URL_APPLY_CONTEST, R"({"result":"success","url":"http://site.example/7","nid":7})");
}

void ReturningUser::tryTap(const QString& id)
{
    // An input can lead to a screen without this element, which is no fault, so the tap is
    // skipped.
    if (!findId(id))
        return;
    tapId(id);
    pause();
}

void ReturningUser::expectValuesWhole(const QStringList& changeable)
{
    // The sizes are compared before the loop, because looking up a missing name below would add it
    // and hide the loss.
    EXPECT_EQ(store.items.size(), _before.size());
    for (const auto& [name, before] : _before) {
        const QString& value = store.items[name];
        SCOPED_TRACE(qPrintable(name + " = " + value));
        // Items outside the list must be identical. Of the others, the offset and those that were
        // no number need only be non-empty, while a count that was "120" must still be a number of
        // at least 0: NaN fails the comparison, too.
        if (!changeable.contains(name))
            EXPECT_EQ(value, before);
        else if (name == Config::GALLERY_OFFSET_ENC_FILE || std::isnan(toNumber(before)))
            EXPECT_FALSE(value.isEmpty());
        else
            EXPECT_GE(toNumber(value), 0);
    }
}

void ReturningUser::expectUsable()
{
    // A tenth of each side means a hundredth of the pixels, which is enough to show that drawing
    // works.
    constexpr double scale = 0.1;
    EXPECT_FALSE(
        rasterize(stage(), stage().size() * scale, {.transform = QTransform::fromScale(scale, scale)}).isNull());
    EXPECT_FALSE(isLocked()) << "in " << qPrintable(nameOf(section()));
}

} // namespace zepta
