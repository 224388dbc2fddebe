#include "desktop/DesktopFileSystem.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>

namespace zepta {
namespace {

constexpr qint64 LARGEST_FILE = qint64{1} << 30;
constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;

QString standardFolder(QStandardPaths::StandardLocation location, const QString& name)
{
    return QDir(QStandardPaths::writableLocation(location)).absoluteFilePath(name);
}

} // namespace

DesktopFileSystem::DesktopFileSystem(const QString& dataDir)
    : _documents(dataDir.isEmpty() ? standardFolder(QStandardPaths::PicturesLocation, "Zepta")
                                   : QDir(dataDir).absolutePath()),
      _storage(dataDir.isEmpty() ? standardFolder(QStandardPaths::GenericDataLocation, "zepta")
                                 : _documents + "/private")
{
}

bool DesktopFileSystem::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

std::optional<QByteArray> DesktopFileSystem::read(const QString& path)
{
    // Pipes and devices have no end to wait for.
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > LARGEST_FILE || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool DesktopFileSystem::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    if (path.startsWith(_storage + '/') &&
        !(QFile::setPermissions(_storage, OWNER_ONLY | QFile::ExeOwner) && file.setPermissions(OWNER_ONLY)))
        return false;
    // commit() alone would overlook a disk that fills up while the last buffer is flushed.
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

bool DesktopFileSystem::remove(const QString& path)
{
    std::error_code error;
    std::filesystem::remove(QFile(path).filesystemFileName(), error);
    return !error;
}

std::vector<FileEntry> DesktopFileSystem::list(const QString& folder)
{
    std::vector<FileEntry> entries;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Unsorted)) {
        const QDateTime birth = file.birthTime();
        entries.push_back({file.absoluteFilePath(), file.size(), birth.isValid() ? birth : file.lastModified()});
    }
    return entries;
}

std::optional<QString> DesktopFileSystem::unfinishedWriteTo(const QString& temporaryPath)
{
    // The pattern of QSaveFile, which Qt fills with letters.
    static const QRegularExpression temporary(R"(^(.+)\.[A-Za-z]{6}$)");
    const QRegularExpressionMatch match = temporary.match(temporaryPath);
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

} // namespace zepta
