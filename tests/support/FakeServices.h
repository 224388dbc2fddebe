/// The doubles of the small device services: plain fields to set and to look at.
#pragma once

#include "platform/device/Analytics.h"
#include "platform/device/Application.h"
#include "platform/device/Http.h"
#include "platform/device/ImageDecoder.h"
#include "platform/device/Links.h"
#include "platform/device/Reachability.h"
#include "platform/device/SecureStore.h"
#include "platform/device/System.h"
#include "platform/time/Scheduler.h"

#include <QStringList>

#include <map>

namespace zepta {

struct FakeApplication : Application {
    // Only notes the wish, so the test runs on and can check it.
    void exit() override { exited = true; }

    bool exited = false;
};

struct FakeSystem : System {
    explicit FakeSystem(Scheduler& pScheduler) : scheduler(pScheduler) {}

    DeviceFacts facts() const override { return device; }
    MemoryUsage memory() const override { return usage; }
    void releaseMemory() override {}

    // Without a delay the callback runs before this method returns, so the caller has no handle
    // yet. With one, `deviceId` is read when the time comes, and a test may change it until then.
    Handle requestDeviceId(const QString&, std::function<void(const QString&)> onAnswer) override
    {
        if (deviceIdDelay)
            return scheduler.after(*deviceIdDelay, [this, onAnswer] { onAnswer(deviceId); });
        onAnswer(deviceId);
        return {};
    }

    Handle requestAndroidProperties(std::function<void(const AndroidProperties&)> onAnswer) override
    {
        // Even with no delay this waits for the scheduler, unlike the device id, which can come at
        // once.
        return scheduler.after(0s, [this, onAnswer] { onAnswer(android); });
    }

    Scheduler& scheduler;
    DeviceFacts device{.os = "Linux 6.1", .dpi = 240, .resolution = {480, 854}, .appVersion = "1.5.0"};
    AndroidProperties android{"256m", "Acme", "Pocket", "Android", "7.0"};
    MemoryUsage usage{.inUse = 52'428'800, .heldUnused = 1'000'000, .process = 90'000'000};
    QString deviceId = "device-1";
    std::optional<Seconds> deviceIdDelay; ///< None answers at once.
};

/// Decodes on the test's clock, a turn after it is asked, within `memory` as the device's decoder does.
struct FakeImageDecoder : ImageDecoder {
    explicit FakeImageDecoder(Scheduler& pScheduler) : scheduler(pScheduler) {}

    Handle decode(QByteArray file, DecodeOptions options, OnDecoded onDecoded) override
    {
        // Counts requests and not results, so a decode that is given up later is included.
        ++decodes;
        // Copies the file and the options, as the step runs after this call has returned.
        return scheduler.after(0s, [this, file, options, onDecoded] {
            // The need is worked out before any decoding, and exactly `memory` still passes. The
            // limit is read at this point, so a test can change it after the request. The return
            // keeps the callback from being called twice.
            if (decodingMemory(file, options) > memory)
                return onDecoded(
                    {.error = "The picture needs more memory than the app has for pictures", .tooLarge = true});
            onDecoded(decodeImage(file, options));
        });
    }

    Scheduler& scheduler;
    // 384 × 1024 × 1024 = 402,653,184 bytes.
    qint64 memory = qint64{384} << 20;
    int decodes = 0;
};

struct FakeStore : SecureStore {
    std::optional<QString> read(const QString& name) const override
    {
        // None means that the name was never stored; a stored empty text comes back as an empty
        // text.
        return items.contains(name) ? std::optional(items.at(name)) : std::nullopt;
    }

    bool write(const QString& name, const QString& value) override
    {
        // A refused write leaves the earlier value in place, so a test can check that a failed
        // save lost nothing.
        if (writable)
            items[name] = value;
        return writable;
    }

    std::map<QString, QString> items;
    bool writable = true;
};

struct FakeReachability : Reachability {
    bool isReachable() const override { return reachable; }

    bool reachable = true;
};

struct FakeLinks : Links {
    bool open(const QString& url) override
    {
        // Web addresses open whatever `appInstalled` says; other links need it. A refused link
        // isn't added to `opened`, so that list holds only what really opened.
        if (!isWebAddress(url) && !appInstalled)
            return false;
        opened << url;
        return true;
    }

    QStringList opened;
    bool appInstalled = false; ///< Whether some app takes a link that is no web address.
};

// The track methods add to `hits` whether or not start was called and whatever `supported` says,
// so a test can see calls that came too early or shouldn't have come.
struct FakeAnalytics : Analytics {
    bool isSupported() const override { return supported; }
    void start(const QString&, bool) override { started = true; }
    void trackView(const QString& screen) override { hits << "view|" + screen; }

    void trackEvent(const QString& category, const QString& action, const QString& label) override
    {
        // Empty parts keep their place: an event without a label ends in a bar, as in
        // "event|mainmenu|click|".
        hits << QStringList{"event", category, action, label}.join('|');
    }

    void trackException(const QString& description, bool fatal) override
    {
        // The flag survives only as the prefix, so the description "x" becomes "fatal|x" or
        // "exception|x".
        hits << (fatal ? "fatal|" : "exception|") + description;
    }

    void trackSocial(const QString& network, const QString& action, const QString& target) override
    {
        hits << QStringList{"social", network, action, target}.join('|');
    }

    bool supported = true;
    bool started = false;
    QStringList hits; ///< Such as "view|home" and "event|mainmenu|click|new".
};

} // namespace zepta
