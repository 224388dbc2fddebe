#include "desktop/DesktopDialogs.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zepta {

Handle DesktopDialogs::show(const Dialog& dialog, OnAnswer onAnswer)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, dialog.title, dialog.message, QMessageBox::NoButton, &_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);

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
