/*
 * Lays a widget over the whole window that shows the latest camera frame, cropped to a portrait.
 * Painting and the shutter use the same stored crop, so the photo is the picture last handed to
 * `showFrame`; cancelling gives a null image instead. Keys are turned into clicks on the two
 * buttons, so keyboard and pointer take the same path.
 */
#include "desktop/Viewfinder.h"

#include "settings/Config.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace zepta {
namespace {

constexpr QSize PORTRAIT(3, 4);
/// The strip of buttons at the bottom takes one of this many parts of the height.
constexpr int STRIP_PARTS = 6;

// The largest 3:4 rectangle in the middle of `area`: in 1920 by 1080 it is 810 by 1080 and starts
// at x = 555.
QRect centredPortrait(const QRect& area)
{
    QRect portrait({}, PORTRAIT.scaled(area.size(), Qt::KeepAspectRatio));
    portrait.moveCenter(area.center());
    return portrait;
}

} // namespace

Viewfinder::Viewfinder(QWidget& window, OnFinished onFinished)
    : QWidget(&window), _onFinished(std::move(onFinished)), _shutter(new QPushButton(this)),
      _cancel(new QPushButton("CANCEL", this))
{
    // Otherwise presses beside the buttons would go on to the window underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    _shutter->setAccessibleName("Take a photo");
    // Off until the first frame, because a null picture means that the user left. Clicking a
    // disabled button from code does nothing either, so the keys obey this too.
    _shutter->setEnabled(false);
    // The keyboard focus stays on this widget, whose `keyPressEvent` serves both buttons.
    for (QPushButton* button : {_shutter, _cancel})
        button->setFocusPolicy(Qt::NoFocus);
    connect(_shutter, &QPushButton::clicked, this, [this] { _onFinished(_portrait); });
    connect(_cancel, &QPushButton::clicked, this, [this] { _onFinished({}); });

    // A child is not resized along with its parent, so the window's resize events are watched, and
    // passed on unchanged.
    window.installEventFilter(this);
    cover(window.size());
    show();
    setFocus();
}

void Viewfinder::showFrame(const QImage& frame)
{
    _portrait = frame.copy(centredPortrait(frame.rect()));
    _shutter->setEnabled(true);
    update();
}

void Viewfinder::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(Config::APP_COLOR_BLACK));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(centredPortrait(rect().adjusted(0, 0, 0, -height() / STRIP_PARTS)), _portrait);
}

void Viewfinder::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        _cancel->click();
    else if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        _shutter->click();
}

bool Viewfinder::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        cover(parentWidget()->size());
    return false;
}

// At a height of 640 the strip is 106 high and the radius 35, so the shutter is 70 across with a
// border of 4. A corner radius of half the side makes it round.
void Viewfinder::cover(QSize window)
{
    resize(window);
    const int strip = height() / STRIP_PARTS;
    const int radius = strip / 3;
    _shutter->setGeometry(width() / 2 - radius, height() - strip / 2 - radius, 2 * radius, 2 * radius);
    _shutter->setStyleSheet(QString("* { background: %1; border: %2px solid white; border-radius: %3px }"
                                    "*:pressed { background: white } *:disabled { background: gray }")
                                .arg(QColor(Config::APP_COLOR_BLUE).name())
                                .arg(radius / 8)
                                .arg(radius));
    _cancel->setGeometry(0, height() - strip, width() / 3, strip);
    _cancel->setStyleSheet(QString("color: white; border: none; font: %1px 'League Spartan'").arg(strip / 7));
}

} // namespace zepta
