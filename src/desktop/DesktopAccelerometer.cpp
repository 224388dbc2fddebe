#include "desktop/DesktopAccelerometer.h"

#include "desktop/StageWindow.h"

#include <QAccelerometer>

#include <array>

namespace zepta {
namespace {

constexpr EventType<Acceleration> SAMPLE{"sample"};
constexpr double GRAVITY = 9.80665;
/// Held upright, flung to one side and to the other, and held upright again.
constexpr std::array<Acceleration, 4> SHAKE{{{0.02, 0.98, 0.1}, {-1.6, 1.1, 0.3}, {1.9, 0.8, -0.2}, {0.02, 0.98, 0.1}}};

/// Where there is no sensor Qt offers a "dummy" one, whose readings are made up.
std::unique_ptr<QAccelerometer> realSensor()
{
    for (const QByteArray& identifier : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        auto sensor = std::make_unique<QAccelerometer>();
        sensor->setIdentifier(identifier);
        if (!identifier.startsWith("dummy") && sensor->connectToBackend())
            return sensor;
    }
    return nullptr;
}

} // namespace

DesktopAccelerometer::DesktopAccelerometer(StageWindow& window)
    : _keys(window.listen(StageWindow::KEY_PRESSED, [this](int key) { onKeyPressed(key); }))
{
}

DesktopAccelerometer::~DesktopAccelerometer() = default;

Handle DesktopAccelerometer::subscribe(OnSample onSample)
{
    if (!std::exchange(_sensorSought, true))
        connectSensor();
    countSubscribers(+1);
    return Handle::onCancel([this, listener = _samples.listen(SAMPLE, std::move(onSample))] { countSubscribers(-1); });
}

/// Loads Qt's sensor plugins, which is why it waits for the first subscriber.
void DesktopAccelerometer::connectSensor()
{
    _sensor = realSensor();
    if (!_sensor)
        return;
    QObject::connect(_sensor.get(), &QSensor::readingChanged, [this] {
        const QAccelerometerReading& reading = *_sensor->reading();
        _samples.dispatch(SAMPLE, {reading.x() / GRAVITY, reading.y() / GRAVITY, reading.z() / GRAVITY});
    });
}

void DesktopAccelerometer::onKeyPressed(int key)
{
    if (key != Qt::Key_Space)
        return;
    for (const Acceleration& sample : SHAKE)
        _samples.dispatch(SAMPLE, sample);
}

void DesktopAccelerometer::countSubscribers(int change)
{
    _subscribers += change;
    if (_sensor)
        _sensor->setActive(_subscribers > 0);
}

} // namespace zepta
