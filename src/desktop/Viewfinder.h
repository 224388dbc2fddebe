/// Covers the window with a camera's live picture, a shutter and a cancel button.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPushButton;

namespace zepta {

class Viewfinder : public QWidget {
public:
    /// Gets the photo, or a null picture when the user leaves without one.
    using OnFinished = std::function<void(const QImage& photo)>;

    Viewfinder(QWidget& window, OnFinished onFinished);

    /// Only the frame's central 3:4 portrait is shown and taken, because the app would turn a landscape photo.
    void showFrame(const QImage& frame);

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void cover(QSize window);

    OnFinished _onFinished;
    QImage _portrait;
    QPushButton* _shutter;
    QPushButton* _cancel;
};

} // namespace zepta
