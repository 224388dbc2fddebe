#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRgb>
#include <QTemporaryDir>

#include <functional>

namespace zepta {

/// The real program in a real window, on an X server of its own, driven and watched from outside.
class RealApp {
public:
    /// Returns once the X server takes connections; throws if it does not.
    RealApp();
    ~RealApp();

    /// Starts the program with a data folder of its own. Its window lies at the top left corner of the screen.
    void launch(const QStringList& options);
    /// The X server's display, such as ":2".
    QString display() const { return _environment.value("DISPLAY"); }
    /// A path in the program's data folder.
    QString dataPath(const QString& name) const;

    /// Runs one xdotool command line, such as "mousemove 240 800 click 1".
    void input(const QString& commands);
    /// Runs the commands again whenever `state` has not come a second later, for input that the program may ignore
    /// for a moment. Once the input has taken effect, a repetition must do no harm. False if the state never comes.
    bool retry(const QString& commands, const std::function<bool()>& state);

    /// The colour on the screen, as 0xRRGGBB.
    QRgb pixel(QPoint position) const;
    /// A copy of part of the screen.
    QImage grab(const QRect& area) const;
    /// False if the screen does not come to show that colour there.
    bool waitForPixel(QPoint position, QRgb color) const;
    /// False if `state` does not come to hold.
    bool waitUntil(const std::function<bool()>& state) const;
    /// The title of the window that has the keyboard, or "" when none has it.
    QString focusedWindow() const;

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
