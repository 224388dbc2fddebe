/*
 * Reads the command line, takes hold of the site, creates the Qt application and then builds the
 * app and runs its event loop. A request that only needs a message ends before any window system
 * is opened. Both event delivery and the whole of `runApp` go through `guarded`, and their results
 * start out as failures that only a normal return replaces.
 */
#include "controller/FinalZEPTA.h"
#include "desktop/DesktopApplication.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Guarded.h"
#include "desktop/Options.h"
#include "desktop/SchedulerDriver.h"
#include "desktop/SiteUse.h"
#include "desktop/StageWindow.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Clip.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <algorithm>

using namespace zepta;

namespace {

/// Every call from the event loop into the app passes through here.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    // An event whose delivery does not return normally counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        guarded([&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// One variable that is not empty is enough. `QT_QPA_PLATFORM` counts because it can choose a
// platform that needs no display, such as offscreen.
bool hasDisplay()
{
    return !std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                                qEnvironmentVariableIsEmpty);
}

/// Comes before the window system is opened, so that help and complaints need no display.
std::variant<Options, Options::Exit> readCommandLine(int argc, char** argv)
{
    // Qt allows one application object at a time, so this one has to be gone before `main` makes
    // the real one; it ends with this function.
    const QCoreApplication console(argc, argv);
    auto request = Options::parse(QCoreApplication::arguments());
    if (std::holds_alternative<Options>(request) && !hasDisplay())
        return Options::Exit{"zepta: There is no display to open a window on. Start ZEPTA from a desktop.\n", 1};
    return request;
}

// Needs the application object to exist already, because a `QPixmap` cannot be made without it.
QIcon windowIcon()
{
    constexpr int side = 128;
    Container icon;
    icon.add<Clip>("appIcon")->fitWidth(side);
    return QPixmap::fromImage(rasterize(icon, {side, side}));
}

// The order of the locals matters: later ones are given earlier ones and are destroyed before
// them. The driver, for one, clears its callback in the scheduler when it goes, so the scheduler
// must still be there.
int runApp(const Options& options)
{
    if (!options.siteUrl.isEmpty())
        Config::useSite(options.siteUrl);
    const DeviceProfile profile = options.device.onScreen(qApp->devicePixelRatio());

    Scheduler scheduler(Scheduler::Clock::real);
    const SchedulerDriver driver(scheduler);
    const auto stage = make<Stage>(scheduler, profile.stageSize);
    StageWindow window(*stage);
    DesktopApplication application(window);
    const DeviceFacts facts{
        .os = profile.os, .dpi = profile.dpi, .resolution = profile.stageSize, .appVersion = Config::VERSION};
    DesktopDevice desktop(application, scheduler, window, facts, options);
    Random random;
    const FinalZEPTA app(*stage, desktop.device(), random);

    window.show();
    window.activateWindow();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const auto request = readCommandLine(argc, argv);
    if (const auto* exit = std::get_if<Options::Exit>(&request)) {
        // Status 0 is an answer the user asked for; a complaint, such as the missing display with
        // status 1, goes to the error stream.
        QTextStream(exit->status == 0 ? stdout : stderr) << exit->message;
        return exit->status;
    }

    // Named by the launcher that started a site for the app, and held until the app ends, however it ends.
    const SiteUse site(qEnvironmentVariable("ZEPTA_SITE_LOCK"));
    QCoreApplication::setApplicationName("zepta");
    QCoreApplication::setApplicationVersion(Config::VERSION);
    QGuiApplication::setDesktopFileName("zepta");
    // Outlives the window and the other widgets, which are locals of `runApp`.
    const GuardedApplication application(argc, argv);
    QApplication::setWindowIcon(windowIcon());

    // Stays a failure unless `runApp` returns, so a start that breaks off is not reported as
    // success.
    int status = EXIT_FAILURE;
    guarded([&] { status = runApp(std::get<Options>(request)); });
    return status;
}
