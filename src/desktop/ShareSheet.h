/// The desktop's share sheet: a small dialog with what can be done with a picture and its text.
#pragma once

#include "desktop/Attachments.h"
#include "desktop/Launcher.h"

#include <QDialog>

class QLabel;

namespace zepta {

/// It is accepted once one of its actions has worked; after one that failed it says so and stays.
class ShareSheet : public QDialog {
public:
    ShareSheet(const QString& subject, QString text, QImage image, Attachments attachments, QWidget* parent);

private:
    void copyPicture();
    void copyText();
    void saveCopy();
    void openElsewhere();
    void conclude(bool succeeded, const QString& failure);

    QString _text;
    QImage _image;
    Attachments _attachments;
    Launcher _launcher;
    QLabel* _caption;
};

} // namespace zepta
