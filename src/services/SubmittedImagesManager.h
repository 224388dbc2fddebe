/// Remembers which creations were submitted to the online gallery, and where each one landed.
#pragma once

#include "vo/StoredText.h"

#include <QStringList>

namespace zepta {

class SubmittedImagesManager {
public:
    SubmittedImagesManager(SecureStore& store, FileSystem& files);

    /// Loads the stored list.
    void read();
    /// Appends an entry and stores the whole list.
    void write(const QString& imageName, const QString& drupalURL = {}, const QString& drupalImageURL = {},
               const QString& drupalFileNID = {});
    /// Replaces the list in memory by that of a stored text. The store follows at the next `write`.
    void generateArray(const QString& content);

    bool wasSubmitted(const QString& imageName) const;

    // Of the first entry for that file name; empty when there is none.
    QString getDrupalURL(const QString& imageName) const { return field(imageName, 1); }
    QString getDrupalImageURL(const QString& imageName) const { return field(imageName, 2); }
    QString getDrupalNID(const QString& imageName) const { return field(imageName, 3); }

    /// Each entry is "file name|page|image|node id" or, from earlier versions, a bare file name.
    QStringList imagesArray;

private:
    QString field(const QString& imageName, int position) const;

    StoredText _stored;
};

} // namespace zepta
