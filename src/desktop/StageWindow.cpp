/*
 * Shows a stage in a window of fixed size and turns Qt's mouse, key and input method events into
 * calls on it. An invalidated stage schedules a repaint, which renders into a kept image only when
 * needed and then draws that image. Pointer positions are mapped from window points to stage
 * units. Keys go first to the focused field, then to swipes, and what is left goes out as an
 * event.
 */
#include "desktop/StageWindow.h"

#include "desktop/EditingKeys.h"
#include "platform/render/Compositor.h"
#include "platform/scene/InputField.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace zepta {

namespace {

/// What a window manager may put around the window; its real frame is not known until the window is shown.
constexpr QSize frameAllowance{0, 40};

QTransform scaling(QSizeF from, QSizeF to)
{
    return QTransform::fromScale(to.width() / from.width(), to.height() / from.height());
}

} // namespace

StageWindow::StageWindow(Stage& stage)
    : _stage(stage), _repainting(stage.listen(Stage::INVALIDATED, [this] { update(); }))
{
    setWindowTitle("ZEPTA");
    // Qt need not clear the window first, because each paint covers all of it with the opaque
    // frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeFor(stage.size(), screen()->availableSize() - frameAllowance, devicePixelRatio()));
}

// `boundedTo` keeps a large room from enlarging the stage. A stage of 960 by 1280 at a ratio of
// 1.5 is divided by 2, giving 480 by 640; in a room of 1000 by 600 it shrinks to 450 by 600.
QSize StageWindow::sizeFor(QSize stageSize, QSize room, double pixelRatio)
{
    const QSize natural = stageSize / std::ceil(pixelRatio);
    return natural.scaled(natural.boundedTo(room), Qt::KeepAspectRatio);
}

void StageWindow::paintEvent(QPaintEvent* /*event*/)
{
    const QSize pixels = size() * devicePixelRatio();
    // A repaint for another reason, such as the window being uncovered, reuses the last image.
    if (_stage.needsPaint() || _frame.size() != pixels)
        renderFrame(pixels);
    QPainter(this).drawImage(rect(), _frame);
}

void StageWindow::renderFrame(QSize pixels)
{
    if (_frame.size() != pixels)
        _frame = QImage(pixels, QImage::Format_RGB32);
    _stage.markPainted();
    zepta::render(_stage, _frame, {.ground = opaqueWhite, .transform = scaling(_stage.size(), pixels)});
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Without a window manager nobody else hands the keyboard back after a dialog.
    if (!isActiveWindow())
        activateWindow();
    // Comes before the focus is read below, so a press that moves the focus counts at once.
    _stage.pointerDown(stagePosition(*event));
    // An input method may take keys only while there is a text to type.
    setAttribute(Qt::WA_InputMethodEnabled, focusedField() != nullptr);
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move event names no button of its own, so the held buttons are tested instead.
    if (event->buttons().testFlag(Qt::LeftButton))
        _stage.pointerMove(stagePosition(*event));
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        _stage.pointerUp(stagePosition(*event));
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (InputField* field = focusedField(); field && applyEditingKey(*field, *event))
        return;

    // Only the last branch filters out auto-repeat, so an arrow that is held down goes on swiping.
    const int key = event->key();
    const QPointF middle = QRectF({}, _stage.size()).center();
    if (key == Qt::Key_Left)
        _stage.swipe(middle, SwipeDirection::left);
    else if (key == Qt::Key_Right)
        _stage.swipe(middle, SwipeDirection::right);
    else if (!event->isAutoRepeat())
        dispatch(KEY_PRESSED, key);
}

void StageWindow::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed has no commit string and leaves the field alone.
    if (InputField* field = focusedField(); field && !event->commitString().isEmpty())
        field->insert(event->commitString());
}

// With a window of 450 by 600 and a stage of 960 by 1280, the point (225, 300) becomes (480, 640).
QPointF StageWindow::stagePosition(const QMouseEvent& event) const
{
    return scaling(size(), _stage.size()).map(event.position());
}

InputField* StageWindow::focusedField() const
{
    return dynamic_cast<InputField*>(_stage.focus());
}

} // namespace zepta
