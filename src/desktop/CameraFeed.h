/// The pictures of one video input, which runs for as long as this object lives.
#pragma once

#include <QCamera>
#include <QMediaCaptureSession>
#include <QTimer>
#include <QVideoSink>

#include <chrono>
#include <functional>

namespace zepta {

class CameraFeed : public QObject {
public:
    using OnFrame = std::function<void(const QImage& frame)>;
    using OnError = std::function<void(const QString& reason)>;

    /// Qt reports no error for a camera that is busy or unplugged, so a silence longer than `patience` counts as one.
    /// `onError` comes after the constructor has returned, and may come more than once.
    CameraFeed(const QCameraDevice& device, std::chrono::milliseconds patience, OnFrame onFrame, const OnError& onError,
               QObject& parent);
    ~CameraFeed() override;

private:
    QVideoSink _sink;
    QCamera _camera;
    QMediaCaptureSession _session;
    QTimer _silence;
};

} // namespace zepta
