/// The computer's motion sensor, if it has one, and the Space key, which plays the samples of a shake.
#pragma once

#include "platform/device/Accelerometer.h"
#include "platform/scene/EventSource.h"

#include <memory>

class QAccelerometer;

namespace zepta {

class StageWindow;

class DesktopAccelerometer : public Accelerometer {
public:
    explicit DesktopAccelerometer(StageWindow& window);
    ~DesktopAccelerometer() override;

    bool isSupported() const override { return true; }
    Handle subscribe(OnSample onSample) override;

private:
    void connectSensor();
    void onKeyPressed(int key);
    void countSubscribers(int change);

    std::unique_ptr<QAccelerometer> _sensor;
    EventSource _samples;
    Handle _keys;
    int _subscribers = 0;
    bool _sensorSought = false;
};

} // namespace zepta
