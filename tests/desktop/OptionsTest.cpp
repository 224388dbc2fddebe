/*
 * Feeds command lines to the parser and checks both outcomes: the options to run with, or a
 * message and exit status that end the program. `std::get` names the outcome that a test expects
 * and throws on the other, which fails the test.
 */
#include "desktop/Options.h"

#include <QDir>
#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace zepta {
namespace {

// Puts the program's name in front, as in argv, so that tests list only what a user types.
auto parse(const QStringList& arguments)
{
    return Options::parse(QStringList{"zepta"} + arguments);
}

TEST(Options, DefaultToAnAndroidPhoneThatDoublesOnADenseScreen)
{
    const auto options = std::get<Options>(parse({}));
    EXPECT_EQ(options.device.onScreen(1).stageSize, QSize(480, 854));
    // Twice 480 x 854, for a screen with a pixel ratio of 2.
    EXPECT_EQ(options.device.onScreen(2).stageSize, QSize(960, 1708));
    EXPECT_EQ(options.device.onScreen(2).dpi, 480);
    EXPECT_TRUE(options.dataDir.isEmpty() && options.siteUrl.isEmpty() && options.cameraFile.isEmpty());
}

TEST(Options, TakeEveryValueAndMakePathsAbsolute)
{
    // The photo has to exist, as a missing one ends the program; open() is what creates it.
    QTemporaryFile photo;
    ASSERT_TRUE(photo.open());
    // Mixes both spellings, "--name value" and "--name=value".
    const auto options = std::get<Options>(parse({"--device", "ipad", "--data-dir=some/where", "--site-url",
                                                  "https://example.org", "--camera-file", photo.fileName()}));
    EXPECT_EQ(options.device.onScreen(2).stageSize, QSize(1536, 2048));
    EXPECT_EQ(options.dataDir, QDir::currentPath() + "/some/where");
    EXPECT_EQ(options.siteUrl, "https://example.org");
    EXPECT_EQ(options.cameraFile, photo.fileName());
}

TEST(Options, EndTheProgramWithAMessageThatNamesTheMatter)
{
    const struct {
        QStringList arguments;
        const char* named;
        // Help and version set this to false, as they end the program with status 0.
        bool fails = true;
    } cases[] = {
        {{"--help"}, "--camera-file", false},
        {{"--version"}, "ZEPTA 1.", false},
        {{"--colour"}, "colour"},
        {{"--device"}, "--device"},
        {{"--device", "toaster"}, "android-hd"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", "/dev/null"}, "/dev/null"},
        {{"--site-url", "file:///etc"}, "file:///etc"},
        {{"--camera-file", "missing.jpg"}, "missing.jpg"},
        {{"photo.jpg"}, "photo.jpg"},
    };
    for (const auto& [arguments, named, fails] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const auto exit = std::get<Options::Exit>(parse(arguments));
        EXPECT_THAT(exit.message.toStdString(), testing::HasSubstr(named));
        EXPECT_EQ(exit.status != 0, fails);
    }
}

} // namespace
} // namespace zepta
