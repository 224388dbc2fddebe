#include "desktop/DesktopCameraRoll.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

#include <algorithm>

namespace zepta {
namespace {

QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

Handle DesktopCameraRoll::browseForImage(OnReport onReport)
{
    // Some desktops match these patterns by case, and cameras write capitals.
    const QString patterns = "*.jpg *.jpeg *.png *.webp *.tif *.tiff";
    auto* dialog = new QFileDialog(&_window, "Import a photo", _lastFolder.isEmpty() ? startFolder() : _lastFolder,
                                   QString("Photos (%1 %2);;All files (*)").arg(patterns, patterns.toUpper()));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOptions(QFileDialog::ReadOnly | QFileDialog::HideNameFilterDetails);
    // The columns of the detail view cut sizes, types and dates to dots, and a phone's window is narrower than the
    // dialog would be; the names alone fit. Qt would bring back the view of the last dialog, so it is set each time.
    dialog->setViewMode(QFileDialog::List);
    dialog->resize(std::min(dialog->sizeHint().width(), _window.width()), dialog->sizeHint().height());

    const auto onFinished = [this, dialog, onReport = std::move(onReport)](int result) {
        dialog->deleteLater();
        const QString file = result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
        if (!file.isEmpty())
            _lastFolder = QFileInfo(file).path();
        onReport({file.isEmpty() ? BrowseReport::Status::cancelled : BrowseReport::Status::selected, {.file = file}});
    };
    const QMetaObject::Connection answer = QObject::connect(dialog, &QDialog::finished, dialog, onFinished);
    dialog->open();

    return Handle::onCancel([dialog = QPointer(dialog), answer] {
        QObject::disconnect(answer);
        if (dialog)
            dialog->deleteLater();
    });
}

} // namespace zepta
