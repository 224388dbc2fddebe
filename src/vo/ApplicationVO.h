/// The one shared model: device facts, layout metrics, the picture on its way through the app, and the user's values.
#pragma once

#include "platform/data/NumberText.h"
#include "platform/scene/EventSource.h"
#include "platform/scene/Ref.h"
#include "settings/Config.h"
#include "vo/EffectRegistry.h"
#include "vo/Location.h"
#include "vo/MemoryVO.h"
#include "vo/PictureCache.h"
#include "vo/StoredText.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zepta {

class Bitmap;
class Container;
class GalleryItem;
class Random;
class TessorImage;
struct Device;
struct ShopProductVO;

enum class SystemKind : std::uint8_t { Android, Apple };

/// How the current picture came in.
enum class ImageModus : std::uint8_t { none, camera, galleryBrowser, galleryPicker };

/// A text that nobody has set yet is empty, a real is NaN. Sends ON_DEVICE_ID_RECIEVED.
class ApplicationVO : public EventSource {
public:
    /// Reads the persisted values and asks for the device identifier.
    ApplicationVO(Device& device, Random& random, const Scheduler& scheduler);

    // The device

    QString os;
    QString version;
    SystemKind system = SystemKind::Android;
    QString deviceType;
    double screenDPI;
    std::optional<QString> deviceOS;
    double heapMemory = NOT_A_NUMBER;
    std::optional<QString> deviceid;
    MemoryVO memoryVO;
    ImageModus imageModus = ImageModus::none;

    /// The description of the device that goes with a gallery submission.
    QString getDeviceInfoJSON() const;

    // Layout

    Ref<Container> applicationContainer;
    double stageWidth = NOT_A_NUMBER;
    double stageHeight = NOT_A_NUMBER;
    double yGap = NOT_A_NUMBER;
    double mainMenueHeight = NOT_A_NUMBER;
    double fontSizeBig = NOT_A_NUMBER;
    double fontSizeMiddle = NOT_A_NUMBER;
    double fontSizeSmall = NOT_A_NUMBER;
    double fontSizeBigBriko = NOT_A_NUMBER;
    double fontSizeMiddleBriko = NOT_A_NUMBER;

    ErrorCode errorCode = ErrorCode::generic_error;

    // The current photo and its shape

    Ref<Container> currentImage;
    QByteArray currentImageByteArray;
    std::optional<Location> currentImageLocation;
    int upcomingEffectIndex = 0;
    QString currentEffectClass;
    QString currentEffectName;
    Ref<TessorImage> tessorPreviewImage;
    Ref<TessorImage> tessorImage;

    // The shape registry and the shuffle deck

    int totalEffectsSets = 0;
    std::span<const EffectRow> totalEffectsArray;
    std::vector<const EffectRow*> chooseEffectsArray;

    /// Fills the registry and deals the first deck.
    void registerEffects();
    /// Null when no row has this id.
    const EffectRow* getEffectArrayById(int id) const;
    /// 0 when no row has this id.
    int getSetIdByEffectId(int id) const;
    /// Deals a new deck of all shapes in random order.
    void setChooseEffectArray();
    /// Takes the top of the deck, and deals anew if that was the last.
    const EffectRow& takeEffect();

    // The saved creation, its upload and its submission

    QString currentFile; ///< A path.
    QString currentFileNameDevice;
    QString currentFileURLDevice;
    QString currentFileURL; ///< On the site; empty until the file is uploaded.
    QString currentFileID;
    int currentGalleryIndex = 0;
    Ref<Bitmap> currentDeviceGalleryItem;
    Ref<GalleryItem> currentUserGalleryItem;
    QString currentLatitude;
    QString currentLongitude;
    QString drupalFileURL = Config::SITE_URL;
    QString drupalImageFileURL;
    QString drupalFileNID;
    QString shareCode;
    QString fbName;

    // From the site

    QString galleryLoadedCount;
    QString newest_version;
    QString appinfo;
    bool appJsonLoaded = false;
    QStringList unsupported_devices;
    double newsfeedUpdateInterval = NOT_A_NUMBER; ///< In milliseconds.
    QString shopPriceAddon = Config::SHOP_CURRENCY + Config::SHOP_SHIPMENT;
    QString notificationURL;
    bool notificationAvailable = false;
    bool notificationDisplayed = false;

    // The shop

    PictureCache pictureCache;
    Ref<Bitmap> shopImage;
    double shopImageWidth = NOT_A_NUMBER;
    double shopImageHeight = NOT_A_NUMBER;
    std::shared_ptr<ShopProductVO> selectedShopProductVO;
    QImage currentProductBitmapData;
    QString currentProductFile; ///< A path.
    QString currentProductFileID;

    // Persisted values: every setter writes through to the store.

    const QString& fbEmail() const { return _fbEmail.text; }
    const QString& galleryCount() const { return _galleryCount.text; }
    const QString& galleryOffset() const { return _galleryOffset.text; }
    double galleryDifference() const { return toNumber(_galleryDifference.text); }
    const QString& notificationDate() const { return _notificationDate.text; }
    const QString& guid() const { return _guid.text; }
    const QString& tooltipSeen() const { return _tooltipSeen.text; }                     ///< "true" or empty.
    const QString& shakeNotificationSeen() const { return _shakeNotificationSeen.text; } ///< "true" or empty.

    void setFbEmail(const QString& value) { _fbEmail.set(value); }
    void setGalleryCount(const QString& value) { _galleryCount.set(value); }
    void setGalleryOffset(const QString& value) { _galleryOffset.set(value); }
    void setGalleryDifference(double value) { _galleryDifference.set(numberText(value)); }
    void setNotificationDate(const QString& value) { _notificationDate.set(value); }
    void setGuid(const QString& value) { _guid.set(value); }
    void setTooltipSeen(const QString& value) { _tooltipSeen.set(value); }
    void setShakeNotificationSeen(const QString& value) { _shakeNotificationSeen.set(value); }

    /// Names the user to the site: the e-mail address if one was given, else the identifier.
    const QString& getUsername() const;

private:
    struct Persisted {
        Persisted(Device& device, const QString& item, const QString& legacyFile = {});

        void restore(const QString& otherwise) { set(stored.load().value_or(otherwise)); }
        void set(const QString& value);

        StoredText stored;
        QString text;
    };

    void callBackGetDeviceID(const QString& identifier);

    Random& _random;
    Persisted _fbEmail;
    Persisted _galleryCount;
    Persisted _galleryOffset;
    Persisted _galleryDifference;
    Persisted _notificationDate;
    Persisted _guid;
    Persisted _tooltipSeen;
    Persisted _shakeNotificationSeen;
    Handle _deviceIdRequest;
};

} // namespace zepta
