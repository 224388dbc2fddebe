#include "support/TestApp.h"

#include "platform/render/Compositor.h"
#include "platform/scene/Text.h"

#include <QDir>

namespace zepta {

namespace {

bool isMaskedAway(const Node& node)
{
    for (const Node* masked = &node; masked; masked = masked->parent()) {
        if (!masked->mask())
            continue;
        const QRectF window =
            (masked->maskTransform() * masked->globalTransform()).mapRect(masked->mask()->localBounds());
        if (!window.intersects(stageBounds(node)))
            return true;
    }
    return false;
}

void collectShown(const Node& node, const QRectF& screen, std::vector<const Node*>& shown)
{
    if (!node.visible() || node.alpha() == 0 || node.isMask())
        return;
    if (screen.intersects(stageBounds(node)) && !isMaskedAway(node))
        shown.push_back(&node);
    for (const auto& child : node.children())
        collectShown(*child, screen, shown);
}

template <class T>
const T* topmost(const std::vector<const Node*>& nodes, auto matches)
{
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (const auto* typed = dynamic_cast<const T*>(*node); typed && matches(*typed))
            return typed;
    }
    return nullptr;
}

} // namespace

const TestProfile TestProfile::android{"android", {480, 854}, 240, "Linux 3.4.0"};
const TestProfile TestProfile::androidHd{"android-hd", {720, 1280}, 320, "Linux 3.10.0"};
const TestProfile TestProfile::iphone{"iphone", {750, 1334}, 326, "iPhone OS 9.3 iPhone7,2"};
const TestProfile TestProfile::ipad{"ipad", {1536, 2048}, 264, "iPhone OS 9.3 iPad5,3"};

QRectF stageBounds(const Node& node)
{
    return node.globalTransform().mapRect(node.localBounds());
}

TestApp::TestApp(const TestProfile& profile) : FakeDevice(scheduler), _stage(make<Stage>(scheduler, profile.size))
{
    system.device.os = profile.os;
    system.device.dpi = profile.dpi;
    system.device.resolution = profile.size;
}

void TestApp::launch()
{
    _app.emplace(*_stage, device, random);
}

void TestApp::start()
{
    launch();
    settle();
}

void TestApp::tapAt(QPointF position)
{
    _stage->pointerDown(position);
    _stage->pointerUp(position);
}

void TestApp::tap(const Node& node)
{
    tapAt(stageBounds(node).center());
}

void TestApp::tapText(const QString& text)
{
    const Node* node = findText(text);
    ASSERT_TRUE(node) << qPrintable(text) << " is not among: " << qPrintable(texts().join(" | "));
    tap(*node);
}

void TestApp::tapId(const QString& id)
{
    const Node* node = findId(id);
    ASSERT_TRUE(node) << "nothing on screen has the id " << qPrintable(id);
    tap(*node);
}

void TestApp::tapBar(BarButton button)
{
    const MenueButton* found = _app->mainMenue().find(button);
    ASSERT_TRUE(found) << qPrintable(nameOf(button)) << " is not in the bar: " << qPrintable(bar());
    tap(*found->button);
}

void TestApp::swipe(SwipeDirection direction)
{
    const QPointF middle = QRectF({}, _stage->size()).center();
    const double reach = middle.x() / 2;
    const std::array<QPointF, 4> ways{{{-reach, 0}, {reach, 0}, {0, -reach}, {0, reach}}};
    const QPointF way = ways.at(static_cast<std::size_t>(direction));
    _stage->pointerDown(middle - way);
    _stage->pointerMove(middle);
    _stage->pointerUp(middle + way);
}

void TestApp::pressBack()
{
    application.dispatch(Application::KEY_DOWN, Application::BACK_KEY);
}

void TestApp::goTo(Section section)
{
    _app->changeSection(section);
    settle();
}

std::vector<const Node*> TestApp::shownNodes()
{
    std::vector<const Node*> shown;
    collectShown(*_stage, QRectF({}, _stage->size()), shown);
    return shown;
}

QStringList TestApp::texts()
{
    QStringList all;
    for (const Node* node : shownNodes()) {
        if (const auto* text = dynamic_cast<const Text*>(node))
            all << text->text();
    }
    return all;
}

const Node* TestApp::findText(const QString& text)
{
    return topmost<Text>(shownNodes(), [&](const Text& node) { return node.text() == text; });
}

const Component* TestApp::findId(const QString& id)
{
    return topmost<Component>(shownNodes(), [&](const Component& node) { return node.id == id; });
}

QString TestApp::bar()
{
    QStringList words;
    for (const auto& button : _app->mainMenue().buttons()) {
        const QString word = button->selected ? '[' + button->id + ']' : button->id;
        words << (button->enabled() ? word : '(' + word + ')');
    }
    return words.join(' ');
}

bool TestApp::barEnabled(BarButton button)
{
    const MenueButton* found = _app->mainMenue().find(button);
    return found && found->enabled();
}

QImage TestApp::screenshot()
{
    return rasterize(*_stage, _stage->size(), {.ground = opaqueWhite});
}

void TestApp::saveScreenshot(const QString& name)
{
    if (const QString folder = qEnvironmentVariable("ZEPTA_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(screenshot().save(QDir(folder).filePath(name + ".png")));
    }
}

} // namespace zepta
