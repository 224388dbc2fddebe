/*
 * Walks an app through its screens on each test device and checks where the letters land, not
 * where their text boxes are. A test brings a screen up, then check() saves a screenshot, finds
 * the ink of each text with a capital letter and compares it with the room above the bar and with
 * the texts before it. Fake replies have to be in place before the step that asks for them, and
 * the app is settled or given time first, except where a passing state is itself the subject.
 */
#include "display/HintBox.h"
#include "display/ProgressBar.h"
#include "display/ToolTip.h"
#include "platform/scene/Canvas.h"
#include "share/ShareMenue.h"
#include "support/TestApp.h"

#include <QPainterPath>
#include <QRegularExpression>

namespace zepta {

namespace {

/// Finds where a text's letters are, which may be far inside its box.
struct InkFinder : Canvas {
    // United with a null rectangle, a path's bounds stay as they are, so the first path sets the
    // ink and later ones widen it.
    void fill(const QPainterPath& path, const QBrush& /*brush*/) override { ink |= path.boundingRect(); }
    void paste(const Picture& /*picture*/, bool /*smoothing*/) override {}

    QRectF ink;
};

/// Walks through the shell's screens on one device; set ZEPTA_SCREENSHOTS to a folder to look at them.
struct ScreensTest : testing::TestWithParam<TestProfile> {
    QRectF inkOf(const QString& text)
    {
        // Drawing gives the ink in the node's own coordinates; only the global transform makes it
        // comparable with other nodes and with the stage. The text has to be on the stage already.
        const Node* node = app.findText(text);
        InkFinder finder;
        node->draw(finder);
        return node->globalTransform().mapRect(finder.ink);
    }

    /// No text may leave the room above the bar, or touch another.
    void check(const QString& screen)
    {
        app.saveScreenshot(GetParam().name + ('-' + screen));
        const QRectF room(0, 0, app.appVO().stageWidth, app.main().mainMenue().y());
        std::vector<QRectF> taken;
        for (const QString& text : app.texts().filter(QRegularExpression("[A-Z]"))) {
            const QRectF ink = inkOf(text);
            // Qt never counts a null rectangle as contained, so a text that draws nothing fails
            // here too.
            EXPECT_TRUE(room.contains(ink)) << qPrintable(screen + ": " + text);
            // Each text is compared only with those before it, which covers every pair once.
            // Rectangles that merely share an edge do not intersect.
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(ink); }))
                << qPrintable(screen + ": " + text);
            taken.push_back(ink);
        }
    }

    TestApp app{GetParam()};
};

TEST_P(ScreensTest, TheShareMenuLeavesTheLongestThanksInView)
{
    app.start();
    // Set before the section opens, so that it is there when the section is built.
    app.appVO().shareCode = "confirmation_send";
    app.goTo(Section::share);
    app.saveScreenshot(GetParam().name + QString("-thanks"));
    EXPECT_LT(inkOf(Config::ND_CONFIRMATION_MESSAGE).bottom(),
              app.appVO().stageHeight - app.main().shareMenue().getCurrentHeight());
}

TEST_P(ScreensTest, NoTextIsClippedOrCovered)
{
    // A raw line break is not allowed inside a JSON string, so each one becomes a backslash and an
    // n.
    const QByteArray info = Config::TEXT_APP_INFO.toUtf8().replace('\n', "\\n");
    app.http.answer(Config::VERSION_CHECK_URL, R"({"unsupported_devices": "", "minimum_heapsize": "1,1",
        "maximum_heapsize": "1,1", "notification": {}, "version_android": "2.0", "version_ios": "2.0",
        "info_android": ")" + info + R"(", "info_ios": ")" +
                                                   info + "\"}");
    app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count": 5}])");
    app.start();
    // Looked at before settle(), while the app is still loading.
    check("loading");
    app.settle();
    check("quote");

    app.http.answer(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, R"([{"count": 25}])");
    app.goTo(Section::home);
    check("home");
    EXPECT_TRUE(stageBounds(*app.findId("gallery")).contains(inkOf(Config::TEXT_SELECT_PHOTO_BUTTON)));
    // Ten units in from the top right corner: x is 470 on a stage 480 wide.
    app.tapAt({app.appVO().stageWidth - 10, 10});
    app.settle();
    check("settings");

    app.goTo(Section::camera);
    check("camera");
    app.main().controller().hideCameraInfoText();
    check("import");

    app.main().showError(ErrorCode::error_cameraroll_file);
    app.settle();
    check("error");

    app.main().changeSection(Section::intro);
    // A fixed second instead of settle(): the intro is checked as it stands at that moment.
    app.wait(1s);
    check("intro");
    app.main().progress().reset();
    app.main().progress().update(0.7);
    app.wait(0.5s);
    check("progress");

    app.goTo(Section::tumblr);
    // Hint and tool tip are put up together, so that one check also proves they keep clear of each
    // other.
    app.main().raise(app.main().hintBox());
    app.main().hintBox().display({HintId::effect_shake});
    app.main().toolTip().open(ToolTipId::effect);
    app.settle();
    check("guides");
    EXPECT_LT(inkOf(Config::TOOLTIP_TEXT).width(), 0.9 * app.appVO().stageWidth);
}

// GoogleTest allows only letters, digits and underscores in these names, hence the replaced
// hyphens.
INSTANTIATE_TEST_SUITE_P(, ScreensTest, testing::ValuesIn(TestProfile::all()),
                         [](const auto& info) { return QString(info.param.name).replace('-', '_').toStdString(); });

} // namespace

} // namespace zepta
