/// A whole device of doubles, on the test's clock.
#pragma once

#include "platform/device/Device.h"
#include "support/FakeCapture.h"
#include "support/FakeDialogs.h"
#include "support/FakeDisk.h"
#include "support/FakeHttp.h"
#include "support/FakeServices.h"
#include "support/FakeSocialSharing.h"
#include "support/FakeWebViews.h"
#include "support/Printers.h"

namespace zepta {

// A test sets up and inspects the doubles through their own types, while the app reaches the same
// objects through `device`. Members are built in the order of declaration, so `device` comes last,
// when all that it refers to exists. A copy's `device` would still refer to the doubles of the
// original.
struct FakeDevice {
    // These four share one scheduler, so advancing it moves file dates, replies, decoding and
    // delayed device answers together. They keep a reference, so the scheduler must outlive this
    // object.
    explicit FakeDevice(Scheduler& scheduler) : system(scheduler), disk(scheduler), http(scheduler), decoder(scheduler)
    {
    }

    FakeApplication application;
    FakeSystem system;
    FakeDisk disk;
    FakeStore store;
    FakeHttp http;
    FakeImageDecoder decoder;
    FakeReachability network;
    FakeDialogs dialogs;
    FakeLinks links;
    FakeAnalytics analytics;
    FakeCamera camera;
    FakeCameraRoll cameraRoll;
    FakeImagePicker picker;
    FakeAccelerometer accelerometer;
    FakeWebViews webViews;
    FakeSocialSharing social;
    FakePinterest pinterest;
    FakeInstagram instagram;

    /// What the app is handed.
    Device device{
        .application = application,
        .system = system,
        .files = disk,
        .store = store,
        .http = http,
        .decoder = decoder,
        .network = network,
        .dialogs = dialogs,
        .links = links,
        .analytics = analytics,
        .camera = camera,
        .cameraRoll = cameraRoll,
        .picker = picker,
        .accelerometer = accelerometer,
        .webViews = webViews,
        .social = social,
        .pinterest = pinterest,
        .instagram = instagram,
    };
};

} // namespace zepta
