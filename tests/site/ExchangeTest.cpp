/*
 * Sends the same raw requests to a site held in this process and to the running program, and
 * expects the same bytes from both. The requests are mostly ones at the edge of the protocol, such
 * as a range, a missing picture, two lengths or a broken body. Uploads are compared by the picture
 * that they lead to, as each site gives its own name to the file.
 */
#include "Site.h"
#include "SiteFixture.h"

#include <QJsonDocument>

namespace zepta {
namespace {

using SiteExchange = SiteFixture;

/// The fuzz target reaches the routes through Server::exchange, and must meet them as a client does.
TEST_F(SiteExchange, AnswersAsTheProgramDoesOnAConnection)
{
    const QTemporaryDir folder;
    site::Server server;
    // It has a data folder of its own but the program's address, so links made from that address
    // come out alike in both replies.
    const site::Site inMemory(server, folder.path(), site.url(), 64 << 20);

    const QByteArray record = R"({"email":"ada","data":{"field_guid":{"und":[{"value":"x"}]}}})";
    // The extra headers go before the true length, so passing "Content-Length: 9" makes a request
    // with two lengths that disagree.
    const auto post = [](const QByteArray& path, const QByteArray& headers, const QByteArray& body) {
        return "POST " + path + " HTTP/1.1\r\nHost: zepta\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    };
    const QByteArray upload = SiteProcess::multipartBody({{"effect_id", "space"}, {"Filedata", plainJpeg()}});
    const QByteArray uploadRequest =
        post("/app/php/send_file_drupal.php", "Content-Type: " + SiteProcess::MULTIPART.toLatin1() + "\r\n", upload);
    // Skips the reply's head, up to the blank line and its four bytes, and takes the picture's
    // name from the JSON after it.
    const auto picture = [&](const QByteArray& reply) {
        const QString uri = QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4))["uri"].toString();
        return "GET /pictures/" + uri.toLatin1() + " HTTP/1.1\r\n\r\n";
    };
    const QByteArray requests[] = {
        "GET /static/site.css HTTP/1.1\r\nRange: bytes=0-9\r\n\r\n",
        "GET /pictures/" + QByteArray(32, 'a') + "-full.jpg HTTP/1.1\r\n\r\n",
        post("/app/php/2/UserController.php", "", record),
        post("/app/php/2/UserController.php", "Content-Length: 9\r\n", record),
        post("/app/php/paypal/confirmPayment.php", "Expect: 100-continue\r\n", QByteArray(20'000, 'x')),
        post("/app/php/send_file_drupal.php", "Content-Type: multipart/form-data; boundary=B\r\n", "--B\r\n"),
    };
    for (const QByteArray& request : requests)
        EXPECT_EQ(server.exchange(request), site.exchange(request)) << request.left(60).toStdString();

    // A picture is sent from its file, a piece at a time.
    const QByteArray sent = server.exchange(picture(server.exchange(uploadRequest)));
    EXPECT_EQ(sent, site.exchange(picture(site.exchange(uploadRequest))));
    EXPECT_TRUE(sent.startsWith("HTTP/1.1 200"));
    // The site does not keep the uploaded bytes: the full picture is decoded and encoded again at
    // quality 90, and the same steps here must give the same file.
    EXPECT_TRUE(sent.endsWith(encodeJpeg(decodeJpeg(plainJpeg()).image, 90)));
}

} // namespace
} // namespace zepta
