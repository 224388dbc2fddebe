/*
 * Builds a dialog with a preview, a caption and a button for each thing to do with the picture and
 * its text. Copying accepts the dialog at once, while saving and opening end in `conclude`, which
 * accepts on success and otherwise shows the failure in place of the caption. The text to copy is
 * kept apart from the caption, so it is still whole after a failure.
 */
#include "desktop/ShareSheet.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace zepta {

namespace {

constexpr QSize PREVIEW_SIZE{280, 200};

} // namespace

// The caption is made from the member `_text`, which is declared before it and so is already
// filled; the parameter has been moved from by then.
ShareSheet::ShareSheet(const QString& subject, QString text, QImage image, Attachments attachments, QWidget* parent)
    : QDialog(parent), _text(std::move(text)), _image(std::move(image)), _attachments(attachments),
      _caption(new QLabel(_text.trimmed(), this))
{
    setWindowTitle(subject);
    auto* column = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so it fits itself again when a failure text of another
    // height replaces the caption.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto* preview = new QLabel(this);
    // Scaled in device pixels, then marked with the ratio: at a ratio of 2, a square picture
    // becomes 400 by 400 pixels and takes 200 by 200 points.
    QImage thumbnail = _image.scaled(PREVIEW_SIZE * devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    thumbnail.setDevicePixelRatio(devicePixelRatio());
    preview->setPixmap(QPixmap::fromImage(thumbnail));
    _caption->setTextFormat(Qt::PlainText);
    _caption->setWordWrap(true);
    for (QLabel* label : {preview, _caption}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(PREVIEW_SIZE.width());
        column->addWidget(label);
    }

    const auto addButton = [this, column](const QString& label, auto action) {
        auto* button = new QPushButton(label, this);
        connect(button, &QPushButton::clicked, this, action);
        column->addWidget(button);
    };
    addButton("Copy the &picture", &ShareSheet::copyPicture);
    addButton("Copy the &text", &ShareSheet::copyText);
    addButton("&Save a copy…", &ShareSheet::saveCopy);
    addButton("&Open in another program", &ShareSheet::openElsewhere);
    addButton("Cancel", &ShareSheet::reject);
}

void ShareSheet::copyPicture()
{
    QGuiApplication::clipboard()->setImage(_image);
    accept();
}

void ShareSheet::copyText()
{
    QGuiApplication::clipboard()->setText(_text.trimmed());
    accept();
}

void ShareSheet::saveCopy()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto* chooser = new QFileDialog(this, "Save a copy", pictures, "JPEG pictures (*.jpg *.jpeg)");
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setDefaultSuffix("jpg");
    chooser->selectFile(Attachments::newName());
    // A chooser that is cancelled does not emit this signal, so the sheet then stays as it was.
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& path) {
        conclude(_attachments.saveAs(_image, path), "The copy could not be saved there.");
    });
    chooser->open();
}

void ShareSheet::openElsewhere()
{
    // A picture that could not be kept is answered for at once; otherwise the launcher gives the
    // answer.
    const auto onAnswer = [this](bool opened) { conclude(opened, "No program could open the picture."); };
    if (const std::optional<QString> path = _attachments.keep(_image))
        _launcher.start("xdg-open", {*path}, onAnswer);
    else
        onAnswer(false);
}

void ShareSheet::conclude(bool succeeded, const QString& failure)
{
    if (succeeded)
        accept();
    else
        _caption->setText(failure);
}

} // namespace zepta
