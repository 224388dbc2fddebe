/// The doubles of camera, gallery, picker and accelerometer. Each stays open until the test answers for the user.
#pragma once

#include "platform/device/Accelerometer.h"
#include "platform/device/Camera.h"
#include "platform/device/CameraRoll.h"
#include "platform/device/ImagePicker.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace zepta {

/// A native screen that answers once.
template <class... Answer>
class FakeScreen {
public:
    // The fake holds only a weak pointer, so the screen counts as closed once the listener's last
    // owner is gone, and also once an answer has left the function empty.
    bool isOpen() const
    {
        const auto listener = _listener.lock();
        return listener && *listener;
    }

    void answer(const Answer&... values)
    {
        ASSERT_TRUE(isOpen());
        // Empties the listener before calling it, so the screen is already closed while the app
        // handles the answer. The app may then open it again or drop its handle: the function that
        // runs is a temporary that lives until the call ends.
        std::exchange(*_listener.lock(), {})(values...);
    }

    int timesOpened = 0;

protected:
    using Listener = std::function<void(const Answer&...)>;

    // A second call replaces the listener, so answers go to the latest opening only.
    Handle open(Listener listener)
    {
        ++timesOpened;
        const auto held = std::make_shared<Listener>(std::move(listener));
        _listener = held;
        return Handle(held);
    }

private:
    std::weak_ptr<Listener> _listener;
};

/// An item without a file; a null picture is one that cannot be fetched.
inline MediaItem deferredItem(const QImage& picture)
{
    // Answers before it returns, so the caller gets the picture first and an empty handle
    // afterwards.
    return {.fetchContent = [picture](const MediaItem::OnContent& onContent) {
        onContent(picture, picture.isNull() ? "offline" : "");
        return Handle();
    }};
}

// Launching hands the app's callback to FakeScreen, and shoot answers it; a test that shoots with
// no camera open fails.
struct FakeCamera : Camera, FakeScreen<CameraReport> {
    Handle launch(OnReport onReport) override { return open(std::move(onReport)); }

    void shoot(const MediaItem& photo) { answer({CameraReport::Status::complete, photo}); }
};

struct FakeCameraRoll : CameraRoll, FakeScreen<BrowseReport> {
    bool supportsBrowseForImage() const override { return canBrowse; }
    bool supportsAddBitmapData() const override { return canAddBitmaps; }
    Handle browseForImage(OnReport onReport) override { return open(std::move(onReport)); }
    void refresh(const QString& path) override { refreshed << path; }

    void select(const MediaItem& item) { answer({BrowseReport::Status::selected, item}); }

    bool canBrowse = true;
    bool canAddBitmaps = true;
    QStringList refreshed;
};

// The test answers with two texts through answer itself, as no helper wraps it. The picker counts
// as unavailable until the test sets the flag.
struct FakeImagePicker : ImagePicker, FakeScreen<QString, QString> {
    bool isAvailable() const override { return available; }
    Handle pick(OnPicked onPicked) override { return open(std::move(onPicked)); }

    bool available = false;
};

class FakeAccelerometer : public Accelerometer {
public:
    bool isSupported() const override { return supported; }

    Handle subscribe(OnSample onSample) override
    {
        const auto held = std::make_shared<OnSample>(std::move(onSample));
        _subscriber = held;
        return Handle(held);
    }

    // Without a subscriber the sample is dropped quietly, unlike an answer to a closed screen. The
    // locked pointer keeps the callback alive even if it gives up its own subscription.
    void feed(const Acceleration& sample)
    {
        if (const auto subscriber = _subscriber.lock())
            (*subscriber)(sample);
    }

    void shake()
    {
        // The first sample gives a listener that compares neighbours its starting point; the
        // second moves one axis from 0.1 to 3, a change of 2.9, and leaves the others alone.
        feed({0.1, 1, 0.1});
        feed({3, 1, 0.1});
    }

    bool supported = true;

private:
    std::weak_ptr<OnSample> _subscriber;
};

} // namespace zepta
