/*
 * Fills the shared model at startup and keeps its stored values, the user's identity and the
 * shuffled deck of shapes. The constructor restores each persisted text, then asks for the device
 * identifier, whose answer may replace the guid. The deck works only after registerEffects; from
 * then on takeEffect deals a new one whenever it runs out.
 */
#include "vo/ApplicationVO.h"

#include "events/ApplicationEvent.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/scene/Container.h"
#include "platform/time/Random.h"
#include "vo/GUID.h"

#include <QJsonObject>

#include <cmath>

namespace zepta {
namespace {

QString nameOf(ImageModus modus)
{
    // Indexed by the enum's value, so the names must keep its order; a new mode without a name
    // makes at() throw.
    static constexpr std::array NAMES{"", "CAMERA", "GALLERY RTM", "GALLERY XTN"};
    return NAMES.at(static_cast<std::size_t>(modus));
}

QJsonValue orNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue();
}

} // namespace

ApplicationVO::Persisted::Persisted(Device& device, const QString& item, const QString& legacyFile)
    : stored(device.store, device.files, item, legacyFile)
{
}

void ApplicationVO::Persisted::set(const QString& value)
{
    text = value;
    stored.save(text);
}

ApplicationVO::ApplicationVO(Device& device, Random& random, const Scheduler& scheduler)
    : screenDPI(device.system.facts().dpi), currentImage(make<Container>()), _random(random),
      _fbEmail(device, Config::EMAIL_FILE, Config::SUBMITTED_EMAIL_FILE),
      _galleryCount(device, Config::GALLERY_COUNT_ENC_FILE, Config::GALLERY_COUNT_FILE),
      _galleryOffset(device, Config::GALLERY_OFFSET_ENC_FILE),
      _galleryDifference(device, Config::GALLERY_DIFFERENCE_ENC_FILE),
      _notificationDate(device, Config::NOTIFICATION_FILE), _guid(device, Config::GUID_ENC_FILE, Config::GUID_FILE),
      _tooltipSeen(device, Config::TOOLTIP_ENC_FILE, Config::TOOLTIP_FILE),
      _shakeNotificationSeen(device, Config::SHAKENOTIFICATION_ENC_FILE, Config::SHAKENOTIFICATION_FILE)
{
    // Restoring goes through set, so a default is also written to the store.
    _fbEmail.restore(Config::CONTEST_DEFAULT_EMAIL_ADDRESS);
    _galleryCount.restore("0");
    _galleryOffset.restore("0");
    setGalleryDifference(toNumber(_galleryDifference.stored.load().value_or("0")));
    _notificationDate.restore("");

    const auto storedGuid = _guid.stored.load();
    // An identifier is created only when none is stored, and setGuid saves it for the next start.
    setGuid(storedGuid ? *storedGuid : GUID::create(scheduler.dateTime(), device.system.facts().os, random));
    _deviceIdRequest =
        device.system.requestDeviceId(Config::APP_ID, [this](const QString& id) { callBackGetDeviceID(id); });

    _tooltipSeen.restore("");
    _shakeNotificationSeen.restore("");
}

void ApplicationVO::callBackGetDeviceID(const QString& identifier)
{
    constexpr int SHORTEST_USABLE = 6;
    deviceid = identifier;
    // A shorter answer leaves the guid as it was: five characters change nothing, six replace it.
    // The device id is recorded and the event sent in both cases.
    if (identifier.size() >= SHORTEST_USABLE)
        setGuid(identifier + Config::ZEPTA_EMAIL_PREFIX);
    dispatch(ApplicationEvent::ON_DEVICE_ID_RECIEVED);
}

const QString& ApplicationVO::getUsername() const
{
    // The default address counts as no address given.
    return fbEmail() == Config::CONTEST_DEFAULT_EMAIL_ADDRESS ? guid() : fbEmail();
}

QString ApplicationVO::getDeviceInfoJSON() const
{
    // JSON has no NaN, so an unknown heap size is written as null, as are unset texts.
    return QString::fromUtf8(json::write(QJsonObject{
        {"devicetype", deviceType},
        {"deviceOS", orNull(deviceOS)},
        {"ram", std::isnan(heapMemory) ? QJsonValue() : heapMemory},
        {"deviceId", orNull(deviceid)},
        {"totalmemory", memoryVO.totalMemory},
        {"privatememory", memoryVO.privateMemory},
        {"freememory", memoryVO.freeMemory},
        {"mode", nameOf(imageModus)},
    }));
}

void ApplicationVO::registerEffects()
{
    totalEffectsArray = effectRegistry();
    // Takes the last row's set as the highest, so the registry must be ordered by set and not
    // empty: a last set of 3 gives 4 sets.
    totalEffectsSets = totalEffectsArray.back().set + 1;
    setChooseEffectArray();
}

const EffectRow* ApplicationVO::getEffectArrayById(int id) const
{
    // The id is used as the index, so with 40 rows 39 is the last one found. Before
    // registerEffects the span is empty and every id gives null.
    return id >= 0 && id < std::ssize(totalEffectsArray) ? &totalEffectsArray[id] : nullptr;
}

int ApplicationVO::getSetIdByEffectId(int id) const
{
    // 0 is also a real set, so the result alone does not tell an unknown id from a shape of the
    // first set.
    const EffectRow* row = getEffectArrayById(id);
    return row ? row->set : 0;
}

void ApplicationVO::setChooseEffectArray()
{
    std::vector<const EffectRow*> undealt;
    for (const EffectRow& row : totalEffectsArray)
        undealt.push_back(&row);

    chooseEffectsArray.clear();
    // Each draw moves one row from the rest to the deck, so a deck holds every shape exactly once.
    while (!undealt.empty()) {
        const auto drawn = undealt.begin() + _random.below(undealt.size());
        chooseEffectsArray.push_back(*drawn);
        undealt.erase(drawn);
    }
}

const EffectRow& ApplicationVO::takeEffect()
{
    // Refers to the registry's row and not to the deck's entry, so it outlives the erase and a new
    // deal. On an empty deck at() throws.
    const EffectRow& row = *chooseEffectsArray.at(0);
    chooseEffectsArray.erase(chooseEffectsArray.begin());
    // Dealing right away keeps the deck filled between calls. The new deck may begin with the
    // shape just taken.
    if (chooseEffectsArray.empty())
        setChooseEffectArray();
    return row;
}

} // namespace zepta
