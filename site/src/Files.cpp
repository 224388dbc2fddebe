#include "Files.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace zepta::site {
namespace {

[[noreturn]] void fail(const QString& action, const QFileDevice& file)
{
    throw std::runtime_error(
        QString("cannot %1 %2: %3").arg(action, file.fileName(), file.errorString()).toStdString());
}

} // namespace

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("read", file);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // commit() alone would overlook a disk that fills up while the last buffer is flushed.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        fail("write", file);
}

QString makeFolder(const QString& path)
{
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (!QDir(path).exists() && !(QDir().mkpath(path) && QFile::setPermissions(path, OWNER_ONLY)))
        throw std::runtime_error("cannot make the folder " + path.toStdString());
    return path;
}

} // namespace zepta::site
