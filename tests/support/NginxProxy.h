/// A real nginx on loopback in front of a running site, set up by the site's own nginx configuration with only its
/// addresses changed and TLS left out. It keeps its files in a folder of its own, and ends with this object.
#pragma once

#include "support/SiteProcess.h"

#include <QProcess>
#include <QTemporaryDir>

namespace zepta {

class NginxProxy {
public:
    /// Returns once nginx accepts connections; throws if it does not.
    explicit NginxProxy(const SiteProcess& site);
    ~NginxProxy();

    int port() const { return _port; }
    /// What the temporary files that nginx keeps open take on the disk, such as the replies that it holds for clients
    /// that read them slowly, in bytes.
    qint64 temporaryBytes() const;

    SiteProcess::Response get(const QString& path) const;
    /// Uploads the file as the app does.
    SiteProcess::Response upload(const QByteArray& file) const;

private:
    void kill();

    QTemporaryDir _folder;
    QProcess _process;
    int _port = 0;
};

} // namespace zepta
