#include "support/RealApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPoint>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace zepta {

namespace {

constexpr int screenWidth = 800;
constexpr int screenHeight = 1400;
constexpr int patienceMs = 60'000;
constexpr int retryMs = 1'000;

void stop(QProcess& process)
{
    process.terminate();
    process.waitForFinished();
}

bool pollUntil(const std::function<bool()>& state, QDeadlineTimer deadline)
{
    for (; !deadline.hasExpired(); QThread::msleep(1)) {
        if (state())
            return true;
    }
    return state();
}

} // namespace

RealApp::RealApp() : _screenFile(_folder.filePath("Xvfb_screen0"))
{
    const QString screen = QString("%1x%2x24").arg(screenWidth).arg(screenHeight);
    // Listening on an abstract socket alone, it makes nothing in /tmp/.X11-unix, a folder it would make the user's.
    _server.start("Xvfb", {"-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "unix", "-screen", "0", screen,
                           "-fbdir", _folder.path()});
    while (!_server.canReadLine() && _server.waitForReadyRead(patienceMs)) {
    }
    if (!_server.canReadLine() || !_screenFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("Xvfb did not start: " + _server.readAllStandardError().toStdString());
    _environment.insert("DISPLAY", ':' + QString(_server.readLine().trimmed()));
    _environment.insert("QT_QPA_PLATFORM", "xcb");

    // The server keeps the screen in this file, whose last bytes are the pixels.
    constexpr qint64 size = qint64{screenWidth} * screenHeight * sizeof(QRgb);
    _pixels = _screenFile.map(_screenFile.size() - size, size);
}

RealApp::~RealApp()
{
    stop(_program);
    stop(_server);
}

void RealApp::launch(const QStringList& options)
{
    stop(_program);
    _program.setProcessEnvironment(_environment);
    _program.setProcessChannelMode(QProcess::ForwardedChannels);
    _program.start(ZEPTA_PROGRAM, QStringList{"--data-dir", dataPath("")} + options);
}

QString RealApp::dataPath(const QString& name) const
{
    return QDir(_folder.filePath("data")).filePath(name);
}

void RealApp::input(const QString& commands)
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(_environment);
    xdotool.start("xdotool", commands.split(' '));
    if (!xdotool.waitForFinished(patienceMs) || xdotool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + commands.toStdString());
}

bool RealApp::retry(const QString& commands, const std::function<bool()>& state)
{
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired();) {
        input(commands);
        if (pollUntil(state, QDeadlineTimer(std::min<qint64>(retryMs, deadline.remainingTime()))))
            return true;
    }
    return false;
}

QRgb RealApp::pixel(QPoint position) const
{
    return qFromUnaligned<QRgb>(_pixels + (position.y() * screenWidth + position.x()) * sizeof(QRgb)) & RGB_MASK;
}

QImage RealApp::grab(const QRect& area) const
{
    // The pixels need not lie on a boundary of four bytes, as those of an image must.
    const QRect inside = area & QRect(0, 0, screenWidth, screenHeight);
    QImage image(inside.size(), QImage::Format_RGB32);
    for (int y = 0; y < inside.height(); ++y) {
        const uchar* row = _pixels + ((inside.top() + y) * screenWidth + inside.left()) * sizeof(QRgb);
        std::memcpy(image.scanLine(y), row, inside.width() * sizeof(QRgb));
    }
    return image;
}

bool RealApp::waitForPixel(QPoint position, QRgb color) const
{
    return waitUntil([&] { return pixel(position) == color; });
}

bool RealApp::waitUntil(const std::function<bool()>& state) const
{
    return pollUntil(state, QDeadlineTimer(patienceMs));
}

QString RealApp::focusedWindow() const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(_environment);
    xdotool.start("xdotool", {"getwindowfocus", "getwindowname"});
    if (!xdotool.waitForFinished(patienceMs) || xdotool.exitCode() != 0)
        return "";
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

int RealApp::waitForExit()
{
    const bool ended = _program.state() == QProcess::NotRunning || _program.waitForFinished(patienceMs);
    return ended && _program.exitStatus() == QProcess::NormalExit ? _program.exitCode() : -1;
}

} // namespace zepta
