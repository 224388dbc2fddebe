/*
 * Runs the desktop camera in a shown window against the GStreamer test card, which the suite
 * registers before the first test. Each test sets the card's pipeline, launches the camera, waits
 * until the viewfinder is gone and then checks the report.
 */
#include "TestCard.h"
#include "desktop/DesktopCamera.h"
#include "support/FakeDialogs.h"

#include <QTest>

namespace zepta {
namespace {

using namespace std::chrono_literals;

constexpr int TIMEOUT_MS = 60'000;

struct LiveCamera : testing::Test {
    static void SetUpTestSuite() { TestCard::plugIn(); }

    LiveCamera() { window.show(); }

    Handle launch(DesktopCamera& camera)
    {
        // A report left from the shot before would end the wait at once, without a key press.
        report.reset();
        return camera.launch([this](const CameraReport& answer) { report = answer; });
    }

    /// The camera runs for as long as there is one.
    QWidget* viewfinder() const { return window.findChild<QWidget*>(); }

    QWidget window;
    FakeDialogs dialogs;
    std::optional<CameraReport> report;
};

TEST_F(LiveCamera, TakesAPortraitInItsBestFluidFormatTimeAfterTime)
{
    TestCard::source = "videotestsrc is-live=true pattern=red ! jpegenc";
    DesktopCamera camera(window, dialogs, {}, std::chrono::milliseconds(TIMEOUT_MS));
    for (int shot = 0; shot < 3; ++shot) {
        const Handle use = launch(camera);
        ASSERT_TRUE(viewfinder()) << qPrintable(dialogs.message());
        // The wait calls this again and again, so the space key is repeated until a report has
        // come.
        const auto shoot = [&] {
            if (!report)
                QTest::keyClick(viewfinder(), Qt::Key_Space);
            return report.has_value();
        };
        ASSERT_TRUE(QTest::qWaitFor(shoot, TIMEOUT_MS));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !viewfinder(); }, TIMEOUT_MS));

        ASSERT_EQ(report->status, CameraReport::Status::complete);
        QImage photo;
        report->photo.fetchContent([&](const QImage& picture, const QString&) { photo = picture; }).cancel();
        // The full height of the 1280 x 720 format, cut to 3:4: 720 * 3 / 4 = 540.
        ASSERT_EQ(photo.size(), QSize(540, 720));
        EXPECT_GT(qRed(photo.pixel(270, 360)), qBlue(photo.pixel(270, 360)) + 150);
    }
}

TEST_F(LiveCamera, OneThatSendsNothingIsExplainedAndThenReported)
{
    // The closed valve drops each frame, so the pipeline runs but delivers nothing.
    TestCard::source = "videotestsrc is-live=true ! jpegenc ! valve drop=true";
    DesktopCamera camera(window, dialogs, {}, 100ms);
    const Handle use = launch(camera);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewfinder(); }, TIMEOUT_MS));
    EXPECT_TRUE(dialogs.message().contains("no picture"));
    // The report is looked at only after the message has been dismissed.
    dialogs.press("OK");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, CameraReport::Status::error);
}

} // namespace
} // namespace zepta
