#include "desktop/DesktopApplication.h"

#include "desktop/StageWindow.h"

#include <QGuiApplication>

namespace zepta {

DesktopApplication::DesktopApplication(StageWindow& window)
{
    // No other key is passed on: to Qt, the code of the back key is Page Up.
    _keys = window.listen(StageWindow::KEY_PRESSED, [this](int key) {
        if (key == Qt::Key_Escape || key == Qt::Key_Back)
            dispatch(KEY_DOWN, BACK_KEY);
    });
    // The state of the application, not of the window: a dialog of our own does not deactivate the app.
    QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, &_connections,
        [this](Qt::ApplicationState state) { dispatch(state == Qt::ApplicationActive ? ACTIVATE : DEACTIVATE); });
}

void DesktopApplication::exit()
{
    QCoreApplication::exit();
}

} // namespace zepta
