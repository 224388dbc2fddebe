/*
 * Runs the real program against a local site, sends it mouse and key input and reads single pixels
 * to learn what it shows. Each step waits for a colour that proves the one before it took effect,
 * as input sent too early could be lost.
 */
#include "settings/Config.h"
#include "support/RealApp.h"
#include "support/SiteProcess.h"

#include <QFileInfo>
#include <QPoint>
#include <gtest/gtest.h>

namespace zepta {

namespace {

TEST(RealWindowTest, TheProgramIsDrivenByMouseAndKeyboardUntilItExits)
{
    const QPoint cameraIcon(240, 821);
    const QPoint takePhotoButton(60, 600);
    const QPoint closeBarEdge(20, 759);

    const SiteProcess site;
    RealApp app;
    // The display name without its first character gives the socket's number, so ":7" would be
    // looked up as X7.
    EXPECT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X" + app.display().mid(1))) << "a socket in /tmp";
    app.launch({"--site-url", site.url()});
    ASSERT_TRUE(app.waitForPixel(cameraIcon, Config::QZ_BLUE));

    // Input is locked for a moment whenever the newsfeed's page happens to arrive.
    for (int tries = 0; tries < 100 && app.pixel(cameraIcon) == Config::QZ_BLUE; ++tries)
        app.input("mousemove 240 806 click 1 sleep 0.3");
    ASSERT_TRUE(app.waitForPixel(takePhotoButton, Config::QZ_BLUE));

    app.input("mousemove 417 62 click 1");
    ASSERT_TRUE(app.waitForPixel(closeBarEdge, Config::SETTINGS_GRABBER_COLOR));

    // The button stays down, so the next check sees the bar while it is being dragged.
    app.input("mousemove 240 730 mousedown 1 mousemove 240 300");
    EXPECT_TRUE(app.waitForPixel({20, 290}, Config::SETTINGS_GRABBER_COLOR));
    app.input("mouseup 1");
    ASSERT_TRUE(app.waitForPixel(takePhotoButton, Config::QZ_BLUE));

    // Back to the newsfeed, and from there out of the app.
    app.input("key Escape");
    ASSERT_TRUE(app.waitForPixel(cameraIcon, Config::QZ_BLUE));
    app.input("key Escape");
    EXPECT_EQ(app.waitForExit(), 0);
}

} // namespace

} // namespace zepta
