/*
 * Tests the desktop versions of the camera, the viewfinder, the camera roll and the accelerometer
 * with real Qt widgets and fake message dialogs. Input goes straight to a widget as a key event or
 * a rejected dialog, and results come back through the callback passed at the start. The Handle of
 * a request is kept in a local variable, so that the request is still alive when its report is
 * due.
 */
#include "desktop/DesktopAccelerometer.h"
#include "desktop/DesktopCamera.h"
#include "desktop/DesktopCameraRoll.h"
#include "desktop/StageWindow.h"
#include "desktop/Viewfinder.h"
#include "effects/ShakeDetector.h"
#include "support/FakeDialogs.h"
#include "support/Photos.h"

#include <QCameraDevice>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMediaDevices>

namespace zepta {
namespace {

struct CaptureDevices : testing::Test {
    // sendEvent delivers the key before it returns and needs no focus, so a test can check the
    // result on the next line.
    static void press(QWidget& widget, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }

    Scheduler scheduler;
    // Members are built in this order: the stage needs the scheduler, and the window needs the
    // stage.
    Ref<Stage> stage = make<Stage>(scheduler, QSize(480, 854));
    StageWindow window{*stage};
    FakeDialogs dialogs;
};

TEST_F(CaptureDevices, TheViewfinderTakesTheMiddlePortraitOfALandscapeFrame)
{
    std::vector<QImage> results;
    Viewfinder viewfinder(window, [&](const QImage& photo) { results.push_back(photo); });
    press(viewfinder, Qt::Key_Space); // before the first frame
    const QImage frame = markedPicture({1280, 720});
    viewfinder.showFrame(frame);
    press(viewfinder, Qt::Key_Space);
    press(viewfinder, Qt::Key_Escape);
    // A portrait of 3:4 at the full height of 720 is 540 wide and starts at (1280 - 540) / 2 =
    // 370. Escape reports a null image, and the early press nothing, or there would be three
    // results.
    EXPECT_EQ(results, (std::vector{frame.copy(370, 0, 540, 720), QImage()}));
}

TEST_F(CaptureDevices, ACameraFileIsDeliveredUnlessTheLaunchWasCancelled)
{
    DesktopCamera camera(window, dialogs, "/photo.jpg");
    QStringList delivered;
    const auto onReport = [&](const CameraReport& report) { delivered << report.photo.file; };
    // The first launch is cancelled before the event loop runs, so its file must not appear beside
    // that of the second.
    camera.launch(onReport).cancel();
    const Handle launch = camera.launch(onReport);
    // Reports wait for the event loop, which gives the caller time to store the handle.
    EXPECT_TRUE(delivered.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, QStringList{"/photo.jpg"});
}

TEST_F(CaptureDevices, AMissingCameraIsExplainedBeforeItIsReported)
{
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this computer has a camera";
    DesktopCamera camera(window, dialogs, {});
    std::optional<CameraReport::Status> status;
    const Handle launch = camera.launch([&](const CameraReport& report) { status = report.status; });
    // The report is held back until the user has dismissed the explanation.
    EXPECT_FALSE(status);
    dialogs.press("OK");
    EXPECT_EQ(status, CameraReport::Status::error);
}

TEST_F(CaptureDevices, LeavingTheFileDialogIsACancellation)
{
    std::optional<BrowseReport::Status> status;
    // The camera roll is a temporary that is gone after this statement, yet the dialog must still
    // be able to report.
    const Handle browser =
        DesktopCameraRoll(window).browseForImage([&](const BrowseReport& report) { status = report.status; });
    window.findChild<QFileDialog*>()->reject();
    EXPECT_EQ(status, BrowseReport::Status::cancelled);
}

TEST_F(CaptureDevices, TheFileDialogListsOnlyNamesAndKeepsWithinTheWindow)
{
    // The dialog has to fit a narrow window as well as a wide one.
    for (const int windowWidth : {480, 1020}) {
        SCOPED_TRACE(windowWidth);
        QWidget phone;
        phone.resize(windowWidth, 1360);
        DesktopCameraRoll cameraRoll(phone);
        // The columns that were chosen in one dialog must not come back in the next.
        for (int visit = 0; visit < 2; ++visit) {
            const Handle browser = cameraRoll.browseForImage([](const BrowseReport&) {});
            auto* dialog = phone.findChild<QFileDialog*>();
            ASSERT_TRUE(dialog);
            EXPECT_EQ(dialog->viewMode(), QFileDialog::List);
            EXPECT_LE(dialog->width(), windowWidth);
            dialog->setViewMode(QFileDialog::Detail);
            // With the old dialog gone, findChild can only find the new one in the next round. The
            // handle outlives the dialog here and must cope with that.
            delete dialog;
        }
    }
}

TEST_F(CaptureDevices, TheSpaceKeyIsOneShake)
{
    DesktopAccelerometer accelerometer(window);
    int shakes = 0;
    const Handle detector = detectShake(accelerometer, [&] { ++shakes; });
    // A key other than space leaves the count at 0, and one press of space raises it by exactly 1.
    press(window, Qt::Key_A);
    EXPECT_EQ(shakes, 0);
    press(window, Qt::Key_Space);
    EXPECT_EQ(shakes, 1);
}

} // namespace
} // namespace zepta
