/// Writes pictures to files that other programs can pick up.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace zepta {

class FileSystem;

class Attachments {
public:
    explicit Attachments(FileSystem& files) : _files(files) {}

    /// The path of a new JPEG file in private storage. It stays for a day, for a mail that is sent after the app ends.
    std::optional<QString> keep(const QImage& image);
    /// Removes the files that `keep` made more than a day ago, and lets only the owner into their folder, as at start.
    void removeOld();

    bool saveAs(const QImage& image, const QString& path);

    /// A file name made of the date and the time.
    static QString newName();
    /// Where `keep` puts them.
    static QString folder(const FileSystem& files);

private:
    FileSystem& _files;
};

} // namespace zepta
