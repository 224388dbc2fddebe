/// A model on a device of doubles, for tests of the parts that need no main class.
#pragma once

#include "platform/time/Random.h"
#include "support/FakeDevice.h"
#include "vo/ApplicationVO.h"

#include <gmock/gmock.h>

namespace zepta {

/// A base of its own, so that the clock and chance exist before the device.
struct TimeAndChance {
    Scheduler scheduler;
    Random random{1};
};

struct ModelFixture : testing::Test, TimeAndChance, FakeDevice {
    ModelFixture() : FakeDevice(scheduler) {}

    ApplicationVO appVO{device, random, scheduler};
};

} // namespace zepta
