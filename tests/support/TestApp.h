#pragma once

#include "controller/FinalZEPTA.h"
#include "display/MainMenue.h"
#include "platform/scene/Stage.h"
#include "support/ModelFixture.h"

namespace zepta {

/// A phone or tablet to run a test on.
struct TestProfile {
    static const TestProfile android, androidHd, iphone, ipad;
    static std::array<TestProfile, 4> all() { return {android, androidHd, iphone, ipad}; }

    const char* name;
    QSize size;
    double dpi;
    const char* os;
};

/// The whole app on the test's clock and a device of doubles, driven through its real display tree.
///
/// Prepare the doubles (`app.http`, `app.disk`, `app.store` ...), then `start` it. No input lets time pass.
class TestApp : public TimeAndChance, public FakeDevice {
public:
    explicit TestApp(const TestProfile& profile = TestProfile::android);

    /// Starts the app, which is then fading its first section in. A second call is a new run on the same device.
    void launch();
    /// Launches and settles.
    void start();
    FinalZEPTA& main() { return *_app; }
    ApplicationVO& appVO() { return _app->appVO(); }
    Stage& stage() { return *_stage; }

    // Time

    void wait(Seconds span) { scheduler.advance(span); }
    /// Lets the longest chain of fades, slides and short waits run out.
    void settle() { wait(4s); }

    // Input. Asking for something that is not on screen fails the test.

    void tapAt(QPointF position);
    /// Taps the middle of the node, whatever may lie over it.
    void tap(const Node& node);
    void tapText(const QString& text);
    void tapId(const QString& id);
    void tapBar(BarButton button);
    /// A quick drag through the middle of the stage.
    void swipe(SwipeDirection direction);
    void pressBack();
    /// Changes the section directly, and settles.
    void goTo(Section section);

    // What the user sees

    Section section() { return _app->controller().currentsection().value(); }
    bool isLocked() { return _app->isLocked(); }
    /// Of all nodes that are neither hidden, transparent nor masked away, from the bottom up.
    QStringList texts();
    bool shows(const QString& text) { return findText(text) != nullptr; }
    /// The topmost match among those nodes; null when there is none.
    const Node* findText(const QString& text);
    const Component* findId(const QString& id);
    /// Such as "devicegallery (new) [newsfeed]", where "new" is disabled and "newsfeed" is pressed.
    QString bar();
    bool barEnabled(BarButton button);

    QImage screenshot();
    /// Writes <name>.png into the folder that ZEPTA_SCREENSHOTS names, if it names one.
    void saveScreenshot(const QString& name);

private:
    std::vector<const Node*> shownNodes();

    Ref<Stage> _stage;
    std::optional<FinalZEPTA> _app;
};

/// The node's bounds on the stage.
QRectF stageBounds(const Node& node);

inline void PrintTo(const TestProfile& profile, std::ostream* out)
{
    *out << profile.name;
}

inline void PrintTo(Section section, std::ostream* out)
{
    *out << nameOf(section).toStdString();
}

} // namespace zepta
