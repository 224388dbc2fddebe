#pragma once

#include "platform/scene/Stage.h"

#include <QImage>
#include <QWidget>

namespace zepta {

class InputField;

/// The app's window: it shows a stage at the window's real pixel size and feeds it pointer and keyboard input.
/// Touches arrive as the mouse events that Qt makes of them.
class StageWindow : public QWidget, public EventSource {
public:
    /// A key (a `Qt::Key`) that neither swiped nor edited a text. Holding it down does not repeat it.
    static constexpr EventType<int> KEY_PRESSED{"keyPressed"};

    explicit StageWindow(Stage& stage);

    /// The window's size in points: the stage at its natural size, or scaled down to fit the room on the screen.
    static QSize sizeFor(QSize stageSize, QSize room, double pixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void renderFrame(QSize pixels);
    QPointF stagePosition(const QMouseEvent& event) const;
    InputField* focusedField() const;

    Stage& _stage;
    QImage _frame;
    Handle _repainting;
};

} // namespace zepta
