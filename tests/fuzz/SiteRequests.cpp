// The input is a few requests to the product site as any client may send them, each a line with the method and the
// target, the header lines, an empty line and the body, and a line "###" between two. The site answers them as it
// answers requests on connections, from a copy of a site that holds a creation, its submission, an order and a user
// record. Their keys, which are random, are written {upload}, {snapshot}, {nid}, {page}, {picture} and {order};
// {upload} and {nid} stand for those of the latest upload and submission.

#include "Site.h"
#include "fuzz/FuzzTarget.h"
#include "platform/data/Form.h"
#include "platform/media/ImageCodec.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

namespace zepta {
namespace {

using site::Server;
using site::Site;

/// Lets in pictures of about 250,000 pixels: a few bytes can claim a huge one, whose decoding takes long and shows
/// nothing new.
constexpr qint64 PICTURE_MEMORY = 4 << 20;
const QString ADDRESS = "http://site.example";

const QByteArray UPLOAD = "POST /app/php/send_file_drupal.php";
const QByteArray SUBMISSION = "POST /app/php/write_db_drupal_with_url_reply.php";
const QByteArray USER_RECORD = "/app/php/2/UserController.php";
const QByteArray ORDER = "POST /app/php/paypal/confirmPayment.php";
const QByteArray FORM = "Content-Type: application/x-www-form-urlencoded";
const QByteArray NEXT = "\n###\n";
/// Enough to upload, submit, order and read it all back, with room to spare: each request takes its time.
constexpr int MOST_REQUESTS = 8;

struct Reply {
    int status = 0;
    /// By lower-case name.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    QJsonValue json() const { return QJsonDocument::fromJson(body).object(); }
};

/// Passes over the interim reply to "Expect: 100-continue".
Reply parse(const QByteArray& bytes)
{
    Reply reply;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = bytes.indexOf("\r\n\r\n", start);
        if (end < 0 || !bytes.sliced(start).startsWith("HTTP/1.1 "))
            return {};
        const QByteArrayList lines = bytes.sliced(start, end - start).split('\n');
        reply.status = lines[0].mid(9, 3).toInt();
        start = end + 4;
        if (reply.status >= 200) {
            for (const QByteArray& line : lines.sliced(1)) {
                const qsizetype colon = line.indexOf(':');
                reply.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
            }
            reply.body = bytes.sliced(start);
            return reply;
        }
    }
}

/// Writes the input as a client sends it, with the length of its body.
QByteArray requestOf(const QByteArray& input)
{
    const qsizetype headEnd = input.indexOf("\n\n");
    const QByteArray head = headEnd < 0 ? input : input.left(headEnd);
    const QByteArray body = headEnd < 0 ? QByteArray() : input.sliced(headEnd + 2);
    QByteArrayList lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    lines[0] += " HTTP/1.1";
    if (!body.isEmpty() || lines[0].startsWith("POST "))
        lines.append("Content-Length: " + QByteArray::number(body.size()));
    return lines.join("\r\n") + "\r\n\r\n" + body;
}

/// A body as the app's HTTP stack writes it.
QByteArray uploadRequest(const QByteArray& picture, const QByteArray& effect)
{
    const QByteArray boundary = "boundary_.oOo._NDI1MTc3NzQ4MTI=";
    QByteArray body;
    for (const auto& [name, value] : {std::pair{"date", QByteArray("2024-06-01 10:00:00")}, {"effect_id", effect}})
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    body += "--" + boundary +
            "\r\nContent-Type: application/octet-stream\r\nContent-Disposition: form-data; name=\"Filedata\"; "
            "filename=\"2024-06-01_10-00-00_space.jpg\"\r\n\r\n" +
            picture + "\r\n--" + boundary + "--\r\n";
    return UPLOAD + "\nContent-Type: multipart/form-data; boundary=\"" + boundary + "\"\n\n" + body;
}

/// The braces of a key stay as they are, so that the key is found.
QByteArray formRequest(const QByteArray& line, const Form& form)
{
    return line + '\n' + FORM + "\n\n" + formEncoded(form).toUtf8().replace("%7B", "{").replace("%7D", "}");
}

QByteArray picture()
{
    QImage image(24, 32, QImage::Format_RGB32);
    image.fill(0x0041AA);
    return encodeJpeg(image);
}

QByteArray submissionRequest(const QByteArray& fid, const QByteArray& type)
{
    return formRequest(SUBMISSION, {{"email", "ada@example.org"},
                                    {"guid", "3f2a9c@zepta.example"},
                                    {"tooltipSeen", "true"},
                                    {"shakeNotificationSeen", "true"},
                                    {"name", "null"},
                                    {"fid", fid},
                                    {"url", ADDRESS + "/pictures/x-full.jpg"},
                                    {"lat", "52.5"},
                                    {"long", "13.4"},
                                    {"file_name", "2024-06-01_10-00-00_space.jpg"},
                                    {"version", "1.5.0"},
                                    {"submissionType", type},
                                    {"devicetype", R"({"model":"Linux","heap":256})"},
                                    {"os", "linux"}});
}

QByteArray userRecordRequest()
{
    // The app posts its JSON as a form.
    return "POST " + USER_RECORD + '\n' + FORM + "\n\n" +
           R"({"email":"ada@example.org","data":{"field_guid":{"und":[{"value":"3f2a9c@zepta.example"}]},)"
           R"("field_tooltipseen":{"und":[{"value":"true"}]},"deviceid":{"und":[{"value":"3f2a9c"}]}}})";
}

QByteArray orderRequest(const QByteArray& snapshot)
{
    return formRequest(ORDER, {{"nid", "101"},
                               {"size", "M"},
                               {"email", "ada@example.org"},
                               {"field_order_image", snapshot},
                               {"file_nid", "{nid}"}});
}

/// The site syncs each of its writes to the disk, which in memory costs next to nothing.
QString scratchFolder()
{
    return QDir("/dev/shm").exists() ? "/dev/shm/zepta-site-XXXXXX" : QDir::tempPath() + "/zepta-site-XXXXXX";
}

/// Copies the files of `from` into `to`, folders and all.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + '/' + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else if (!QFile::copy(entry.filePath(), target))
            qFatal("cannot copy %s", qPrintable(entry.filePath()));
    }
}

QByteArray withKeys(QByteArray input, const QHash<QByteArray, QByteArray>& keys)
{
    for (const auto& [name, value] : keys.asKeyValueRange())
        input.replace('{' + name + '}', value);
    return input;
}

/// The site that every input meets, made once, and the keys of what it holds.
class Template {
public:
    static const Template& get()
    {
        static const Template made;
        return made;
    }

    using Keys = QHash<QByteArray, QByteArray>;

    const Keys& keys() const { return _keys; }

    /// A copy in `folder`.
    void copyTo(const QString& folder) const { copyFolder(_folder.path(), folder); }

private:
    Template()
    {
        Server server;
        const Site site(server, _folder.path(), ADDRESS, PICTURE_MEMORY);
        const auto send = [&](const QByteArray& input) {
            const Reply reply = parse(server.exchange(requestOf(withKeys(input, _keys))));
            if (reply.status != 200 && reply.status != 303)
                qFatal("the site refused %s: %s", input.left(60).constData(), reply.body.constData());
            return reply;
        };
        const auto fidOf = [&](const QByteArray& effect) {
            return send(uploadRequest(picture(), effect)).json()["fid"].toString().toLatin1();
        };

        const Reply upload = send(uploadRequest(picture(), "44"));
        _keys["upload"] = upload.json()["fid"].toString().toLatin1();
        _keys["picture"] = upload.json()["uri"].toString().toLatin1();
        const QJsonValue submitted = send(submissionRequest("{upload}", "5")).json();
        _keys["nid"] = submitted["nid"].toString().toLatin1();
        _keys["page"] = submitted["url"].toString().section('/', -1).toLatin1();
        _keys["order"] = fidOf("product_snapshot");
        send(orderRequest("{order}"));
        _keys["snapshot"] = fidOf("product_snapshot");
        send(userRecordRequest());
    }

    QTemporaryDir _folder{scratchFolder()};
    Keys _keys;
};

/// Every picture that the database names has its three files, and no other file is left.
void expectPicturesWhole(const QString& folder)
{
    const SQLite::Database database((folder + "/site.db").toStdString());
    SQLite::Statement names(database, "SELECT name FROM uploads");
    QStringList expected;
    while (names.executeStep()) {
        const QString name = QString::fromStdString(names.getColumn(0).getString());
        expected << name + "-full.jpg" << name + "-mid.jpg" << name + "-small.jpg";
    }
    expected.sort();
    EXPECT_EQ(QDir(folder + "/pictures").entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), expected);
}

/// Hears what the site reports of its own faults, as when a route throws, whatever the rules of the log say.
class Warnings {
public:
    Warnings()
    {
        _handler = qInstallMessageHandler(&Warnings::hear);
        previousFilter() = QLoggingCategory::installFilter(&Warnings::enable);
    }
    ~Warnings()
    {
        QLoggingCategory::installFilter(previousFilter());
        qInstallMessageHandler(_handler);
        heard().clear();
    }

    static QStringList& heard()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void hear(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && message.startsWith("zepta-site:"))
            heard().append(message);
    }
    static QLoggingCategory::CategoryFilter& previousFilter()
    {
        static QLoggingCategory::CategoryFilter filter = nullptr;
        return filter;
    }
    static void enable(QLoggingCategory* category)
    {
        // Which the library calls before it answers the filter that this replaces.
        if (previousFilter())
            previousFilter()(category);
        if (qstrcmp(category->categoryName(), "default") == 0)
            category->setEnabled(QtWarningMsg, true);
    }

    QtMessageHandler _handler;
};

/// Each text that a user record takes is served back as it was posted.
void expectRecordWhole(const QByteArray& posted, const Reply& reply)
{
    const QJsonValue data = QJsonDocument::fromJson(posted)["data"];
    for (const char* field : {"field_guid", "field_tooltipseen", "field_shakenotificationseen", "deviceid"}) {
        const QJsonValue text = data[field]["und"][0]["value"];
        const QString served = field == QByteArrayView("deviceid") ? "field_deviceid" : field;
        if (text.isString() && !text.toString().isEmpty()) {
            EXPECT_EQ(reply.json()[served]["und"][0]["value"].toString().toStdString(), text.toString().toStdString())
                << field;
        }
    }
}

void expectSound(const QByteArray& request, const Reply& reply)
{
    SCOPED_TRACE(reply.body.left(300).toStdString());
    ASSERT_NE(reply.status, 0) << "no reply";
    EXPECT_LT(reply.status, 500) << "the site takes a request for its own fault";
    // The checkout's form tells no refusal from another.
    EXPECT_TRUE(Warnings::heard().isEmpty())
        << "the site takes a request for its own fault: " << Warnings::heard().join('\n').toStdString();
    if (reply.headers.contains("content-length")) {
        EXPECT_EQ(reply.body.size(), reply.headers["content-length"].toLongLong()) << "a reply cut short";
    }
    if (reply.headers.value("content-type").startsWith("application/json")) {
        EXPECT_FALSE(QJsonDocument::fromJson(reply.body).isNull()) << "no JSON";
    }
    // The app's requests, which it reads the replies of as JSON, with a request line that the library can read.
    static const QRegularExpression APP_JSON(
        R"(^(POST /app/php/(2/UserController|send_file_drupal|write_db_drupal_with_url_reply)\.php)"
        R"(|GET (/app/php/(2/UserController|ProductsController)\.php|/app/json/app_basic_info_1\.5\.json)"
        R"(|/gallery/rest/views/webgallery(_info)?\.json))(\?[!-~]*)? HTTP/1\.1\r\n)");
    if (APP_JSON.match(QString::fromLatin1(request.left(request.indexOf('\n') + 1))).hasMatch()) {
        EXPECT_TRUE(reply.headers.value("content-type").startsWith("application/json")) << "no JSON for the app";
    }
    const QByteArray body = request.mid(request.indexOf("\r\n\r\n") + 4);
    if (request.startsWith("POST " + USER_RECORD + ' ') && reply.status == 200)
        expectRecordWhole(body, reply);
}

void run(const QByteArray& input)
{
    const Warnings warnings;
    const Template& original = Template::get();
    const QTemporaryDir folder(scratchFolder());
    original.copyTo(folder.path());
    {
        Server server;
        const Site site(server, folder.path(), ADDRESS, PICTURE_MEMORY);
        Template::Keys keys = original.keys();
        qsizetype start = 0;
        for (int i = 0; i < MOST_REQUESTS && start <= input.size(); ++i) {
            const qsizetype end = input.indexOf(NEXT, start) < 0 ? input.size() : input.indexOf(NEXT, start);
            const QByteArray request = requestOf(withKeys(input.sliced(start, end - start), keys));
            start = end + NEXT.size();

            const Reply reply = parse(server.exchange(request));
            expectSound(request, reply);
            if (testing::Test::HasFatalFailure())
                return;
            for (const char* key : {"fid", "nid"}) {
                if (const QJsonValue value = reply.json()[key]; value.isString())
                    keys[key == QByteArrayView("fid") ? "upload" : "nid"] = value.toString().toUtf8();
            }
        }
    }
    expectPicturesWhole(folder.path());
}

QByteArrayList corpus()
{
    return {
        uploadRequest(picture(), "44"),
        submissionRequest("{upload}", "5"),
        userRecordRequest(),
        orderRequest("{snapshot}"),
        "GET " + USER_RECORD + "?u=ada%40example.org",
        "GET /app/php/paypal/startPayment.php?nid=101&size=M&email=ada%40example.org&field_order_image={snapshot}"
        "&file_nid={nid}",
        "GET /app/php/paypal/DoExpressCheckoutPayment.php?order={order}",
        "GET /gallery/rest/views/webgallery.json?limit=2&offset=0&before=9",
        "GET /gallery/{page}",
        "GET /pictures/{picture}\nRange: bytes=0-9",
        uploadRequest(picture(), "product_snapshot").insert(UPLOAD.size(), "\nExpect: 100-continue") + NEXT +
            orderRequest("{upload}"),
        submissionRequest("{upload}", "6").replace("space.jpg", "a%7Cb%2Cc.jpg") + NEXT + "GET " + USER_RECORD +
            "?u=3f2a9c%40zepta.example",
        QByteArrayList{"GET /", "GET /3/newsfeed/message", "GET /app/notification.html", "GET /static/site.css",
                       "GET /app/json/app_basic_info_1.5.json", "GET /app/php/ProductsController.php",
                       "GET /gallery/rest/views/webgallery_info.json"}
            .join(NEXT),
        // Found: a refusal of the library's own, here of an unreadable header, took the form of a page for any GET
        // route.
        "GET /app/json/app_basic_info_1.5.json\nFsite.example%2Fpictures%2FxGET /pictures/{picture}\n"
        "Range: byt-full.jpg&lat=52.5&long=13.4&file_name=2024-06-01_10-00-00_space.jpg&version=1.5.0&submissionType=5"
        "&devicetype={%2###\xf6\xc1"
        "ET /app/php/ProucdsoCtntroller.php2model%22%3A%22Linux%22%2C%22heap%22%3A2",
    };
}

} // namespace

const FuzzTarget FuzzTarget::siteRequests{"site_requests", run, corpus};

} // namespace zepta
