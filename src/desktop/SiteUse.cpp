#include "desktop/SiteUse.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>

namespace zepta {

SiteUse::SiteUse(const QString& lockFile)
{
    if (lockFile.isEmpty())
        return;
    // Not inherited by the browser or the mail program that the app starts, which may outlive it.
    FileHandle file(open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC));
    // The launcher holds it too, so it is refused only while the site is ending, and then there is no site to keep.
    if (file && flock(file.get(), LOCK_SH | LOCK_NB) == 0)
        _file = std::move(file);
}

} // namespace zepta
