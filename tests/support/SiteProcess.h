/// Runs the real zepta-site on a free port with a temporary data folder, and talks to it as a client would.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <ostream>
#include <vector>

namespace httplib {
class Result;
} // namespace httplib

namespace zepta {

class SiteProcess {
public:
    using Fields = QMap<QString, QString>;
    using Parts = QList<std::pair<QByteArray, QByteArray>>;

    /// The type of a body made by multipartBody().
    inline static const QString MULTIPART = "multipart/form-data; boundary=BOUNDARY";
    /// The parts by name and content, delimited by BOUNDARY, with `end` after the last delimiter.
    static QByteArray multipartBody(const Parts& parts, const QByteArray& end = "--\r\n");
    /// An upload of `file`, head and body, that asks for the connection to be closed after the reply.
    static QByteArray uploadRequest(const QByteArray& file);

    struct Response {
        /// 0 when the site did not answer.
        int status = 0;
        QByteArray body;
        QString location;
        /// By their names in lower case.
        QMap<QByteArray, QByteArray> headers;

        /// What the HTTP library's client got.
        static Response of(const httplib::Result& result);
        QJsonValue json() const;
    };

    struct Order {
        QString title;
        QString size;
        QString price;
        QString user;
        QString creationNid;

        bool operator==(const Order&) const = default;
        friend void PrintTo(const Order& order, std::ostream* out)
        {
            const QStringList fields{order.title, order.size, order.price, order.user, order.creationNid};
            *out << fields.join(", ").toStdString();
        }
    };

    struct Submission {
        QString nid;
        QString user;
        QString fileName;
    };

    /// Returns once the site listens; throws if it does not. Given `picturesDisk` bytes, the site keeps its pictures
    /// and the bodies of uploads on a disk of that size of its own: a file system in memory, which only the site sees.
    explicit SiteProcess(QStringList options = {}, qint64 picturesDisk = 0);
    ~SiteProcess();

    static QString program();
    /// Whether the system lets this user give a site a disk of its own, in a namespace of the site's.
    static bool canHaveOwnDisk();

    /// Without a trailing slash.
    QString url() const { return _url; }
    QString dataPath(const QString& name) const { return _folder.filePath(name); }
    /// The same as the site sees it, which differs for the pictures on a disk of its own.
    QString ownDataPath(const QString& name) const;

    /// Sends SIGTERM, and tells whether the site then ended cleanly.
    bool stop();
    void kill();
    /// Starts the site again, with the same address and data.
    void start();
    /// The site's peak resident memory so far, in bytes.
    qint64 peakMemory() const;

    /// The site's own resident memory now, which leaves out the pages of the files that it maps, in bytes.
    qint64 ownMemory() const;
    /// Watches the site's own resident memory, from now on.
    class OwnMemory {
    public:
        explicit OwnMemory(const SiteProcess& site);
        ~OwnMemory();

        /// The most seen so far, in bytes.
        qint64 peak() const;

    private:
        struct Sampler;
        std::unique_ptr<Sampler> _sampler;
    };

    // Requests block, follow no redirects and may come from any thread. An address is a path or a URL of this site.
    Response get(QString address, const Fields& query = {}, const Fields& headers = {}) const;
    Response post(const QString& path, const QByteArray& body, const Fields& headers = {},
                  const QString& type = "application/x-www-form-urlencoded") const;
    Response postForm(const QString& path, const Fields& fields) const;
    Response postParts(const QString& path, const Fields& fields) const;
    /// Sends `request` as it is, and answers all that the site sends back until it closes the connection.
    QByteArray exchange(const QByteArray& request) const;

    QJsonValue upload(const QByteArray& file, const QString& effect = "space") const;
    /// Uploads the file and submits it to the gallery; `fields` replace those of the form. Answers the reply.
    QJsonValue submit(const QByteArray& jpeg, const Fields& fields = {}) const;
    QJsonValue submitUpload(const QString& fid, const Fields& fields = {}) const;

    int galleryCount() const;
    /// The listed submissions, oldest first.
    std::vector<Submission> gallery() const;
    std::vector<Order> orders() const;

    /// Connections that send a request's headers a byte at a time, as an attacker does. A sustained attack replaces
    /// each connection that the site drops.
    class Trickle {
    public:
        Trickle(const SiteProcess& site, int connections, std::chrono::milliseconds pause, bool sustained = false);
        ~Trickle();

        /// How many connections the site has dropped so far.
        int dropped() const;

    private:
        struct Sender;
        std::unique_ptr<Sender> _sender;
    };

    /// Connections that each send `request` and then read nothing, with the least room for a reply that the system
    /// allows, for as long as this object lives.
    class Stalled {
    public:
        Stalled(const SiteProcess& site, const QByteArray& request, int connections);
        ~Stalled();
        Stalled(const Stalled&) = delete;
        Stalled& operator=(const Stalled&) = delete;

    private:
        std::vector<int> _sockets;
    };

private:
    QTemporaryDir _folder;
    QStringList _options;
    qint64 _picturesDisk;
    QProcess _process;
    QString _url;
};

} // namespace zepta
