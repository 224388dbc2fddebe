#include "desktop/CameraFeed.h"

#include <QImage>
#include <QVideoFrame>

#include <algorithm>

namespace zepta {
namespace {

/// Below this many frames a second a viewfinder stutters.
constexpr float FLUID_FRAME_RATE = 15;

/// The photo is a frame of the viewfinder, so the sharpest format that still runs fluidly is the best.
QCameraFormat bestFormat(const QCameraDevice& device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto merit = [](const QCameraFormat& format) {
        return std::pair(format.maxFrameRate() >= FLUID_FRAME_RATE, format.resolution().height());
    };
    return formats.isEmpty() ? QCameraFormat() : std::ranges::max(formats, {}, merit);
}

} // namespace

CameraFeed::CameraFeed(const QCameraDevice& device, std::chrono::milliseconds patience, OnFrame onFrame,
                       const OnError& onError, QObject& parent)
    : QObject(&parent), _camera(device)
{
    connect(&_sink, &QVideoSink::videoFrameChanged, this,
            [this, onFrame = std::move(onFrame)](const QVideoFrame& frame) {
                if (const QImage picture = frame.toImage(); !picture.isNull()) {
                    _silence.start();
                    onFrame(picture);
                }
            });
    connect(
        &_camera, &QCamera::errorOccurred, this, [onError](QCamera::Error, const QString& text) { onError(text); },
        Qt::QueuedConnection);
    connect(&_silence, &QTimer::timeout, this,
            [onError] { onError("It sends no picture. Is another program using it?"); });

    _camera.setCameraFormat(bestFormat(device));
    _session.setCamera(&_camera);
    _session.setVideoSink(&_sink);
    _camera.start();
    _silence.start(patience);
}

CameraFeed::~CameraFeed()
{
    // A stream that stops still sends a frame, and whoever took the others may be half destroyed by now.
    _sink.disconnect(this);
    _camera.stop();
}

} // namespace zepta
