#pragma once

#include <QFile>
#include <QProcess>
#include <QRgb>
#include <QTemporaryDir>

namespace zepta {

/// The real program in a real window, on an X server of its own, driven and watched from outside.
class RealApp {
public:
    /// Returns once the X server takes connections; throws if it does not.
    RealApp();
    ~RealApp();

    /// Starts the program with a data folder of its own. Its window lies at the top left corner of the screen.
    void launch(const QStringList& options);
    /// Runs one xdotool command line, such as "mousemove 240 800 click 1".
    void input(const QString& commands);

    /// The colour on the screen, as 0xRRGGBB.
    QRgb pixel(QPoint position) const;
    /// False if the screen does not come to show that colour there.
    bool waitForPixel(QPoint position, QRgb color) const;

    /// The exit status; -1 if the program crashes or runs on.
    int waitForExit();

private:
    QTemporaryDir _folder;
    QProcess _server;
    QProcess _program;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    QFile _screenFile;
    const uchar* _pixels = nullptr;
};

} // namespace zepta
