#include "desktop/DesktopDialogs.h"

#include "settings/Config.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zepta {

namespace {

/// The app's type and colours; the button that Return would press is the filled one.
QString boxStyle()
{
    return QString("QMessageBox { background: white; border: 1px solid %2 }"
                   "QLabel#qt_msgbox_informativelabel { font: 16px 'League Spartan'; color: %1; min-width: 340px;"
                   "                                     margin: 0 8px 12px 0 }"
                   "QLabel#qt_msgbox_label { font: bold 22px 'League Spartan'; color: %2; margin: 12px 8px 0 0 }"
                   "QPushButton { font: 16px 'League Spartan'; color: %2; background: %3; outline: none;"
                   "              border: none; border-radius: 5px; padding: 14px 22px 12px }"
                   "QPushButton:default { color: white; background: %2 }")
        .arg(QColor(Config::APP_COLOR_BLACK).name(), QColor(Config::QZ_BLUE).name(),
             QColor(Config::APP_COLOR_GREY).name());
}

} // namespace

Handle DesktopDialogs::show(const Dialog& dialog, OnAnswer onAnswer)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, dialog.title, dialog.title, QMessageBox::NoButton, &_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // As the box's second text the message wraps, and so keeps within the narrow window.
    box->setInformativeText(dialog.message);
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box->setStyleSheet(boxStyle());

    QList<QPushButton*> buttons;
    for (const QString& label : dialog.buttons)
        buttons << box->addButton(label, QMessageBox::ActionRole);
    // A stray Return must not delete a creation, so it answers like Esc.
    QPushButton* harmless = buttons.value(1, buttons.value(0));
    box->setEscapeButton(harmless);
    box->setDefaultButton(harmless);

    // The label is looked up because a desktop theme may put a shortcut mark into a button's text.
    const auto answered = QObject::connect(box, &QDialog::finished, box, [=, onAnswer = std::move(onAnswer)] {
        const QAbstractButton* pressed = box->clickedButton() ? box->clickedButton() : harmless;
        onAnswer(dialog.buttons.value(buttons.indexOf(pressed)));
    });
    box->open();

    return Handle::onCancel([box = QPointer(box), answered] {
        QObject::disconnect(answered);
        if (box) {
            box->hide();
            box->deleteLater();
        }
    });
}

} // namespace zepta
