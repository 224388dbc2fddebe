/*
 * Counts events in the secure store up to a threshold and from then on asks for a rating, unless
 * the user has settled the matter or was asked a short while ago. The state lives in three store
 * items, so each call reads it afresh.
 */
#include "services/RateBox.h"

#include "platform/device/Device.h"
#include "platform/device/Dialogs.h"
#include "platform/device/SecureStore.h"
#include "platform/time/Scheduler.h"
#include "services/VersionCheckManager.h"
#include "settings/Config.h"

namespace zepta {

namespace {

// Items of the secure store.
constexpr auto countItem = "ratebox_count";
constexpr auto askedItem = "ratebox_asked";
constexpr auto doneItem = "ratebox_done";

} // namespace

RateBox::RateBox(const ApplicationVO& appVO, Device& device, const Scheduler& scheduler, QString storeId)
    : _appVO(appVO), _device(device), _scheduler(scheduler), _storeId(std::move(storeId))
{
}

void RateBox::incrementEventCount()
{
    SecureStore& store = _device.store;
    const int counted = store.read(countItem).value_or("").toInt();
    // With a threshold of 10, the ninth event stores 9 and the tenth finds 9 and may ask. The
    // stored count stays at 9, so later events come here too.
    const bool isEnough = counted >= Config::IMAGES_SAVED_TILL_RATEBOX_PROMPT - 1;
    if (!isEnough)
        store.write(countItem, QString::number(counted + 1));
    else if (!_storeId.isEmpty() && store.read(doneItem) != "true" && !isCoolingDown())
        ask();
}

void RateBox::resetConditions()
{
    // An empty text reads as count 0, no date and not done.
    for (const char* item : {countItem, askedItem, doneItem})
        _device.store.write(item, "");
}

bool RateBox::isCoolingDown() const
{
    const auto asked = QDateTime::fromString(_device.store.read(askedItem).value_or(""), Qt::ISODate);
    return asked.isValid() && _scheduler.dateTime() < asked.addDays(Config::COOLDOWN_DAYS_TILL_RATEBOX_PROMPT_AGAIN);
}

void RateBox::ask()
{
    // Stored before the dialog opens, so the cooldown runs even if no answer comes. UTC keeps it
    // independent of time zone changes.
    _device.store.write(askedItem, _scheduler.dateTime().toUTC().toString(Qt::ISODate));
    const Dialog dialog{Config::RATEBOX_PROMPT_TITLE,
                        Config::RATEBOX_PROMPT_MESSAGE,
                        {Config::RATEBOX_PROMPT_BUTTON_RATE_NOW, Config::RATEBOX_PROMPT_BUTTON_RATE_LATER,
                         Config::RATEBOX_PROMPT_BUTTON_RATE_NEVER}};
    _dialog = _device.dialogs.show(dialog, [this](const QString& button) { onAnswer(button); });
}

void RateBox::onAnswer(const QString& button)
{
    if (button == Config::RATEBOX_PROMPT_BUTTON_RATE_LATER)
        return;
    // Any answer but "later" ends the asking until resetConditions.
    _device.store.write(doneItem, "true");
    if (button == Config::RATEBOX_PROMPT_BUTTON_RATE_NOW)
        openStorePage(_appVO, _device.links);
}

} // namespace zepta
