/*
 * Exercises the gallery over HTTP, from the upload of a picture, which yields a fid, through its
 * submission, which yields a nid and a page, to the list and the files at three sizes. Most tests
 * use the fixture's running site; those that need a small memory budget or disk start a process of
 * their own. Memory tests note the site's use beforehand and compare the peak with it. Tests with
 * many clients keep their threads in an inner block, whose end joins them before the results are
 * read.
 */
#include "SiteFixture.h"
#include "platform/media/JpegSegments.h"
#include "support/ForgedJpeg.h"
#include "support/RawClient.h"

#include <QRandomGenerator>
#include <QUrl>

#include <SQLiteCpp/SQLiteCpp.h>

#include <future>
#include <thread>

namespace zepta {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using SiteGallery = SiteFixture;

const QString UPLOAD = "/app/php/send_file_drupal.php";

TEST_F(SiteGallery, ListsASubmissionAtOnceWithItsPageAndThreeSizes)
{
    const QJsonValue reply = site.submit(plainJpeg({1500, 2000}));
    ASSERT_EQ(reply["result"], "success");
    EXPECT_EQ(site.galleryCount(), 1);

    const QJsonValue row = rows()[0];
    EXPECT_EQ(row["url"], reply["url"]);
    EXPECT_EQ(row["nid"], reply["nid"]);
    EXPECT_EQ(row["image-url-full"], reply["image_url"]);
    EXPECT_EQ(row["filter"], "space");
    // Measures the file that the site really serves under the listed link. The smaller ones are
    // 1080 and 360 wide and keep the shape: 2000 x 1080 / 1500 = 1440.
    const auto sizeOf = [&](const char* key) { return decodeJpeg(site.get(row[key].toString()).body).image.size(); };
    EXPECT_EQ(sizeOf("image-url-full"), QSize(1500, 2000));
    EXPECT_EQ(sizeOf("image-url-mid"), QSize(1080, 1440));
    EXPECT_EQ(sizeOf("image-url-small"), QSize(360, 480));
    EXPECT_TRUE(site.get(reply["url"].toString()).body.contains(row["image-url-mid"].toString().toUtf8()));
}

TEST_F(SiteGallery, PagesNewestFirstAndPassesOverPurchases)
{
    fillGallery(2);
    // The purchase takes nid 3 between two pairs of gallery entries. It keeps its page but is
    // missing from the list, the count and the offsets: skipping one from 5 4 2 1 gives "4 2". An
    // offset equal to the count gives an empty list, not an error.
    const QJsonValue purchase = site.submit(plainJpeg(), {{"submissionType", "6"}});
    fillGallery(2);

    EXPECT_EQ(site.get(purchase["url"].toString()).status, 200);
    EXPECT_EQ(site.galleryCount(), 4);
    EXPECT_EQ(nids(), "5 4 2 1");
    EXPECT_EQ(nids({{"limit", "2"}, {"offset", "1"}}), "4 2");
    EXPECT_EQ(nids({{"offset", "4"}}), "");
    EXPECT_EQ(nids({{"before", "3"}}), "2 1");
    EXPECT_EQ(site.get("/gallery/rest/views/webgallery.json?limit=-1").status, 400);
}

TEST_F(SiteGallery, ARepeatedSubmissionGetsTheSameEntry)
{
    const QString fid = site.upload(plainJpeg())["fid"].toString();
    // The purchase of the same upload comes first, so the gallery submission must not be answered
    // with that entry. After it, two submissions overlap and a third follows; the three get one
    // reply and make one entry.
    site.submitUpload(fid, {{"submissionType", "6"}});
    auto overlapping = std::async(std::launch::async, [&] { return site.submitUpload(fid); });
    const QJsonValue first = site.submitUpload(fid);

    EXPECT_EQ(overlapping.get(), first);
    EXPECT_EQ(site.submitUpload(fid), first);
    EXPECT_EQ(site.galleryCount(), 1);
}

TEST_F(SiteGallery, PublishesNeitherPlaceNorAddressNorMarkup)
{
    // The length is given because the text holds zero bytes, at which it would otherwise end: 6
    // bytes of "Exif" and zeros plus 9 of the place make 15. The place is also put behind the
    // picture's end, in the latitude and, as an address, in the name, so each way into the
    // published data is tried.
    const QByteArray located = withApp1Segment(plainJpeg(), QByteArray("Exif\0\0the-place", 15)) + "the-place";
    const QString fid = site.upload(located, "<script>{{full}}")["fid"].toString();
    const QJsonValue reply = site.submitUpload(fid, {{"name", "ada@example.org"}, {"lat", "the-place"}});

    const QJsonValue row = rows()[0];
    QByteArray published = site.get("/gallery/rest/views/webgallery.json").body;
    for (const char* key : {"url", "image-url-full", "image-url-mid", "image-url-small"})
        published += site.get(row[key].toString()).body;
    // The fid is looked for as well, since it is what a client submits an upload by. The address
    // is tried in capitals too.
    for (const QString& secret : QStringList{"the-place", "ada@", "ADA@", fid})
        EXPECT_FALSE(published.contains(secret.toUtf8())) << secret.toStdString();

    const std::string page = site.get(reply["url"].toString()).body.toStdString();
    // The effect becomes the heading with its markup escaped, and braces that look like a
    // placeholder stay plain text instead of being filled in.
    EXPECT_THAT(page, HasSubstr("<h1>&lt;script&gt;{{full}}</h1>"));
    EXPECT_THAT(page, Not(HasSubstr("<script>")));
}

TEST_F(SiteGallery, RefusesWhatIsNoSoundJpegAndStoresNothing)
{
    const QByteArray sound = plainJpeg({400, 400});
    // In a baseline JPEG the frame header starts with FF C0, two bytes of length and one of
    // precision, so the height and width follow at offset 5. EA 60 is 60000 for each; the rest of
    // the file stays small and sound.
    const QByteArray gigantic = QByteArray(sound).replace(sound.indexOf("\xFF\xC0") + 5, 4, "\xEA\x60\xEA\x60");
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"png", site.get("/products/bag.png").body},
        {"cut short", sound.left(sound.size() / 2)},
        {"60000 x 60000", gigantic},
        {"too many bytes", sound + QByteArray(64 << 20, 0)},
    };
    for (const auto& [what, file] : files) {
        const QJsonValue reply = site.upload(file);
        EXPECT_TRUE(reply["uri"].isUndefined()) << what;
        EXPECT_TRUE(reply["error"].isString()) << what;
    }
    EXPECT_THAT(storedPictures(), IsEmpty());
}

TEST_F(SiteGallery, RefusesBadSubmissionsInTheReplysOwnForm)
{
    const QString fid = site.upload(plainJpeg())["fid"].toString();
    // A fid that carries a quote, an upload made as a product snapshot, an unknown type, empty
    // fields and overlong ones. Each is refused on its own, and the count below shows that none
    // left an entry.
    const SiteProcess::Fields faults[] = {
        {{"fid", "' OR '1'='1"}},      {{"fid", site.upload(plainJpeg(), "product_snapshot")["fid"].toString()}},
        {{"submissionType", "7"}},     {{"email", ""}},
        {{"file_name", ""}},           {{"devicetype", QString(100'000, 'x')}},
        {{"guid", QString(321, 'g')}},
    };
    for (const auto& fault : faults)
        EXPECT_EQ(site.submitUpload(fid, fault)["errorcode"], "bad_request") << fault.firstKey().toStdString();
    EXPECT_EQ(site.galleryCount(), 0);

    // As a multipart body, the submission escapes the library's own limit for forms.
    const SiteProcess::Fields padded = {{"email", "ada@example.org"},
                                        {"fid", fid},
                                        {"file_name", "a.jpg"},
                                        {"submissionType", "5"},
                                        {"padding", QString(16 << 10, ' ')}};
    EXPECT_EQ(site.postParts("/app/php/write_db_drupal_with_url_reply.php", padded).json()["errorcode"], "bad_request");
    EXPECT_EQ(site.galleryCount(), 0);
}

TEST_F(SiteGallery, HoldsNoBodyInMemoryWhateverItsForm)
{
    const QByteArray sound = plainJpeg();
    // The 16 MB of filler are built in the test's own process, so they do not count towards the
    // site's memory. A site that held the body would grow by at least that much; the limit is a
    // quarter of it, 4 MB.
    const QByteArray filler(16 << 20, '\0');
    const std::pair<const char*, QByteArray> bodies[] = {
        {"a padded picture", SiteProcess::multipartBody({{"Filedata", sound + filler}})},
        {"a part cut wrong", SiteProcess::multipartBody({{"Filedata", sound}}, "XX" + filler)},
    };
    for (const auto& [what, body] : bodies) {
        const qint64 before = site.ownMemory();
        const SiteProcess::OwnMemory memory(site);
        EXPECT_EQ(site.post(UPLOAD, body, {}, SiteProcess::MULTIPART).status, 200) << what;
        EXPECT_LT(memory.peak() - before, filler.size() / 4) << what;
    }
}

TEST_F(SiteGallery, TellsThePartsApartAsClientsSendThemAndRefusesABodyCutWrong)
{
    const QByteArray jpeg = plainJpeg();
    const QByteArray picture = "\r\nContent-Type: image/jpeg\r\n\r\n" + jpeg + "\r\n";
    // This boundary holds characters such as "=" and "/", so the header has to quote it. The file
    // name with a semicolon inside its quotes must not be split into two parameters.
    const QByteArray qtBoundary = "boundary_.oOo._MTIzNDU2Nzg5MA==+/";
    const QByteArray qtForm = "--" + qtBoundary +
                              "\r\nContent-Disposition: form-data; name=\"effect_id\"\r\n\r\nspace\r\n--" + qtBoundary +
                              "\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"a;b.jpg\"" + picture +
                              "--" + qtBoundary + "--\r\n";
    const QByteArray plain = "--B\r\ncontent-disposition: form-data; name=Filedata" + picture;
    // With the picture's own part these make 34, more than the site takes.
    QByteArray manyParts;
    for (int i = 0; i < 33; ++i)
        manyParts += "--B\r\nContent-Disposition: form-data; name=\"p" + QByteArray::number(i) + "\"\r\n\r\n\r\n";
    // The two forms that are stored differ in letter case, quoting, preamble and ending. "--BX"
    // only begins like the delimiter and must not pass for one, and a body without its closing
    // delimiter counts as cut short even though the picture in it is whole.
    const std::tuple<const char*, QByteArray, QByteArray, bool> cases[] = {
        {"as the app sends it", "multipart/form-data; boundary=\"" + qtBoundary + '"', qtForm, true},
        {"after a preamble, ending at the last delimiter", "multipart/form-data; boundary=B",
         "preamble\r\n" + plain + "--B--", true},
        {"a boundary that goes on", "multipart/form-data; boundary=B", plain + "--BX\r\n--B--\r\n", false},
        {"cut short", "multipart/form-data; boundary=B", plain, false},
        {"too many parts", "multipart/form-data; boundary=B", manyParts + plain + "--B--\r\n", false},
        {"no boundary", "multipart/form-data", plain + "--B--\r\n", false},
    };
    for (const auto& [what, type, body, stored] : cases) {
        const QJsonValue reply = site.post(UPLOAD, body, {}, type).json();
        EXPECT_EQ(reply["uri"].isString(), stored) << what;
        EXPECT_EQ(reply["errorcode"].isString(), !stored) << what;
    }
    SQLite::Database database(site.dataPath("site.db").toStdString());
    // Of the two stored uploads just the first sent an effect, so a count of one shows that the
    // value came from its own part.
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM uploads WHERE effect = 'space'").getInt(), 1);
}

TEST_F(SiteGallery, KeepsAnEffectUpToItsLengthAndRefusesOneFarLongerBeforeItBecomesText)
{
    // Three bytes of UTF-8 each.
    const QString longest(64, QChar(0x20AC));
    for (const QString& effect : {longest, QString(100, 'a')})
        EXPECT_EQ(site.submitUpload(site.upload(plainJpeg(), effect)["fid"].toString())["result"], "success");
    EXPECT_EQ(rows()[0]["filter"], QString(64, 'a'));
    EXPECT_EQ(rows()[1]["filter"], longest);

    const QByteArray giant(16 << 20, 'e');
    const qint64 before = site.ownMemory();
    const SiteProcess::OwnMemory memory(site);
    const QJsonValue refused =
        site.post(UPLOAD, SiteProcess::multipartBody({{"effect_id", giant}, {"Filedata", plainJpeg()}}), {},
                  SiteProcess::MULTIPART)
            .json();
    EXPECT_EQ(refused["errorcode"], "bad_request");
    // A quarter of the field's size, so the site has to refuse the effect while it reads the body
    // and not after it has gathered it.
    EXPECT_LT(memory.peak() - before, giant.size() / 4);
}

TEST_F(SiteGallery, RefusesAPictureThatWouldTakeMoreMemoryThanItHasForPicturesAndStoresLargePhotos)
{
    // 1.2 GB to decode.
    const QByteArray forged = progressiveDcOnlyJpeg({10950, 10950});
    const qint64 before = site.ownMemory();
    const SiteProcess::OwnMemory memory(site);
    const QJsonValue refused = site.upload(forged);
    EXPECT_EQ(refused["errorcode"], "bad_request");
    EXPECT_THAT(refused["error"].toString().toStdString(), HasSubstr("memory"));
    // Far below what the decoded picture would take, so the refusal must come from the size in the
    // header, before any decoding.
    EXPECT_LT(memory.peak() - before, 32 << 20);

    // As the app uploads a photo of 24 megapixels.
    QImage photo(4000, 6000, QImage::Format_RGB32);
    photo.fill(0x0041AA);
    EXPECT_TRUE(site.upload(encodeJpeg(photo, 90))["uri"].isString());
}

TEST_F(SiteGallery, DecodesPicturesInTurnWithinTheMemoryGivenForThem)
{
    constexpr qint64 BUDGET = 64 << 20;
    const SiteProcess lean({"--picture-memory", QString::number(BUDGET >> 20)});
    // About 24 MB to decode, and half as much again to store.
    const QByteArray fits = progressiveDcOnlyJpeg({1500, 1500});
    const QByteArray tooLarge = progressiveDcOnlyJpeg({2000, 2000});
    EXPECT_EQ(lean.upload(tooLarge)["errorcode"], "bad_request");

    constexpr int CLIENTS = 12;
    std::atomic<int> stored = 0;
    std::atomic<int> busy = 0;
    const qint64 before = lean.ownMemory();
    const SiteProcess::OwnMemory memory(lean);
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < CLIENTS; ++i)
            clients.emplace_back([&] {
                const QJsonValue reply = lean.upload(fits);
                stored += reply["uri"].isString();
                busy += reply["error"].toString().contains("busy");
            });
    }
    // One at a time, each in its turn, since none waits long.
    EXPECT_EQ(stored, CLIENTS);
    EXPECT_EQ(busy, 0);
    // The growth of the whole process stays below the budget, which twelve decoded side by side
    // would exceed several times over.
    EXPECT_LT(memory.peak() - before, BUDGET);
}

TEST_F(SiteGallery, TellsUploadsThatWouldWaitTooLongForTheirMemoryToComeBackAtOnceAndServesTheOthersMeanwhile)
{
    // Each takes most of the memory for pictures, and a while to decode.
    const SiteProcess lean({"--picture-memory", "300"});
    const QByteArray forged = SiteProcess::uploadRequest(progressiveDcOnlyJpeg({3800, 3800}));
    // Far more than could be stored before the app gives up.
    constexpr int CLIENTS = 192;
    // Sized before the threads start, so each client writes to its own element without a lock and
    // nothing moves in memory. They are read after the join.
    std::vector<QByteArray> replies(CLIENTS);
    std::vector<std::chrono::steady_clock::duration> waits(CLIENTS);
    std::chrono::steady_clock::duration pageWait{};
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < CLIENTS; ++i)
            clients.emplace_back([&, i] {
                const auto start = std::chrono::steady_clock::now();
                replies[i] = lean.exchange(forged);
                waits[i] = std::chrono::steady_clock::now() - start;
            });
        // By now the uploads are under way and waiting, so the page request shows whether waiting
        // uploads hold up other visitors.
        std::this_thread::sleep_for(300ms);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(lean.get("/3/newsfeed/index.php").status, 200);
        pageWait = std::chrono::steady_clock::now() - start;
    }
    EXPECT_LT(pageWait, 1s);

    int stored = 0;
    for (int i = 0; i < CLIENTS; ++i) {
        const QByteArray& reply = replies[i];
        EXPECT_LT(waits[i], 30s);
        // An upload is either stored, within 30 seconds, or refused within 2. A refusal that came
        // late would leave the app no time for the retry that the header offers.
        if (reply.startsWith("HTTP/1.1 200 ")) {
            ++stored;
            continue;
        }
        // Once it is told, the app may try again before its time is up.
        EXPECT_LT(waits[i], 2s);
        EXPECT_THAT(reply.toStdString(), testing::StartsWith("HTTP/1.1 503 "));
        EXPECT_THAT(reply.toStdString(), HasSubstr("\r\nRetry-After: 10\r\n"));
        EXPECT_THAT(reply.toStdString(), HasSubstr(R"("errorcode":"db_error")"));
    }
    // Both bounds matter: the site must keep storing under the load, and it must turn some away,
    // or the refusals above were never tested.
    EXPECT_GE(stored, 5);
    EXPECT_LT(stored, CLIENTS);
}

TEST_F(SiteGallery, StoresEveryCameraPhotoOfABurstThatItCanStoreBeforeTheAppGivesUp)
{
    // Of 12 megapixels, twice as many as fit the memory for pictures at once.
    const QByteArray photo = SiteProcess::uploadRequest(plainJpeg({3000, 4000}));
    constexpr int CLIENTS = 24;
    std::vector<QByteArray> replies(CLIENTS);
    const qint64 before = site.ownMemory();
    const SiteProcess::OwnMemory memory(site);
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> clients;
        for (int i = 0; i < CLIENTS; ++i)
            clients.emplace_back([&, i] { replies[i] = site.exchange(photo); });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
    for (const QByteArray& reply : replies)
        EXPECT_THAT(reply.left(40).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
    // Three files for each of the 24 uploads, so 72, which shows that no reply of success stands
    // for a picture that was not kept.
    EXPECT_THAT(storedPictures(), testing::SizeIs(3 * CLIENTS));
    EXPECT_LT(memory.peak() - before, qint64{1024} << 20);
}

TEST_F(SiteGallery, AFewConnectionsThatSendForgedUploadsBackToBackLockNoCameraPhotoOut)
{
    // Each forged file takes most of the memory for pictures, and a while to decode.
    const SiteProcess lean({"--picture-memory", "300"});
    const QByteArray forged = SiteProcess::uploadRequest(progressiveDcOnlyJpeg({3800, 3800}));
    const QByteArray photo = SiteProcess::uploadRequest(plainJpeg({4000, 6000}));
    // Declared before the threads, so it outlives them. They loop until it is cleared, so the test
    // must not return before that: the joins would wait for ever. That is why the checks below are
    // EXPECT and not ASSERT.
    std::atomic<bool> attacking = true;
    std::vector<std::jthread> attackers;
    for (int i = 0; i < 5; ++i)
        attackers.emplace_back([&] {
            while (attacking)
                lean.exchange(forged);
        });
    // Gives the five threads time to fill the queue, so the photos meet a site that is already
    // busy.
    std::this_thread::sleep_for(500ms);

    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(lean.exchange(photo).left(40).toStdString(), testing::StartsWith("HTTP/1.1 200 ")) << i;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << i;
    }
    attacking = false;
}

TEST_F(SiteGallery, AnUploadWhoseClientHasGoneGivesUpItsPlaceAndIsNeitherDecodedNorStored)
{
    // Each takes most of the memory for pictures, and most of a second to decode.
    const QByteArray forged = SiteProcess::uploadRequest(progressiveDcOnlyJpeg({7600, 7600}));
    QByteArray first;
    std::jthread decoding([&] { first = site.exchange(forged); });
    // Lets the first upload start decoding, so that those sent next have to wait behind it.
    std::this_thread::sleep_for(200ms);
    {
        // As many as may wait, whose clients stop waiting for their answers.
        std::vector<RawClient> gone;
        for (int i = 0; i < 4; ++i) {
            gone.emplace_back(QUrl(site.url()).port());
            ASSERT_TRUE(gone.back().send(forged));
        }
        // Lets the four uploads arrive and queue before the block's end closes their connections.
        // The pause after the block gives the site time to notice that.
        std::this_thread::sleep_for(300ms);
    }
    std::this_thread::sleep_for(300ms);

    // The four had taken the places for waiting, so this upload gets in only if those places were
    // given up.
    EXPECT_THAT(site.exchange(forged).toStdString(), testing::StartsWith("HTTP/1.1 200 "));
    // The first reply is written by the other thread, so it may be read only after the join.
    decoding.join();
    EXPECT_THAT(first.toStdString(), testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(storedPictures(), testing::SizeIs(2 * 3)); // of two uploads, each at three sizes
}

TEST_F(SiteGallery, SendsAPictureFromItsFileAPieceAtATimeHoweverSlowlyItIsRead)
{
    // A picture is served as it is on the disk.
    const QString name = site.upload(plainJpeg())["uri"].toString();
    const QByteArray large(16 << 20, 'p');
    // Replaces the stored picture by 16 MB that are no JPEG. The site sends the file's bytes
    // without looking into them, so a small upload can stand for a large picture.
    writeDataFile("pictures/" + name, large);
    EXPECT_EQ(site.get("/pictures/" + name).body, large);

    const qint64 before = site.ownMemory();
    const SiteProcess::OwnMemory memory(site);
    {
        // Eight clients ask for the file and do not read on. Held in memory, their replies would
        // take 128 MB; the limit below is 4 MB for the eight together.
        const SiteProcess::Stalled clients(site, "GET /pictures/" + name.toLatin1() + " HTTP/1.1\r\n\r\n", 8);
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_LT(memory.peak() - before, large.size() / 4);
}

TEST_F(SiteGallery, AFailingDatabaseLeavesNoPictureBehind)
{
    // The trigger is kept in the database file, so it also works on the site's own connection and
    // makes each insert of an upload fail. This connection is a temporary and closes at the end of
    // the statement, so it holds no lock when the site writes.
    SQLite::Database(site.dataPath("site.db").toStdString(), SQLite::OPEN_READWRITE)
        .exec("CREATE TRIGGER full BEFORE INSERT ON uploads BEGIN SELECT RAISE(FAIL, 'disk full'); END");

    EXPECT_EQ(site.upload(plainJpeg())["errorcode"], "db_error");
    EXPECT_THAT(storedPictures(), IsEmpty());
}

TEST_F(SiteGallery, AnUploadThatTheDiskHasNoRoomForIsTheSitesOwnTroubleAndLeavesNothingBehind)
{
    if (!SiteProcess::canHaveOwnDisk())
        GTEST_SKIP() << "this system lets no user give the site a disk of its own";
    const SiteProcess cramped({}, 1 << 20);
    // Noise hardly compresses, so its size depends strongly on the quality: at 15 the body fits
    // the disk of 1 MB, but the pictures made from it do not. The fixed seed gives the same
    // picture on each run.
    QImage noise(1200, 1200, QImage::Format_RGB32);
    QRandomGenerator random(1);
    random.fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    const std::pair<const char*, QByteArray> cases[] = {
        {"a body larger than the disk", plainJpeg() + QByteArray(2 << 20, '\0')},
        // Stored at our quality, it takes several times its size.
        {"a body that fits, whose pictures do not", encodeJpeg(noise, 15)},
    };
    for (const auto& [what, file] : cases) {
        const std::string reply = cramped.exchange(SiteProcess::uploadRequest(file)).toStdString();
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 507 ")) << what;
        EXPECT_THAT(reply, HasSubstr("no room")) << what;
        EXPECT_THAT(QDir(cramped.ownDataPath("pictures")).entryList(QDir::Files), IsEmpty()) << what;
    }
    // The same small disk takes a normal upload afterwards, so the refused ones gave back the room
    // that they had used.
    EXPECT_TRUE(cramped.upload(plainJpeg())["uri"].isString());
    EXPECT_EQ(QDir(cramped.ownDataPath("pictures")).entryList(QDir::Files).size(), 3);
}

TEST_F(SiteGallery, AStartRemovesThePicturesThatNoUploadNames)
{
    // The part of the name before the first dash, which the three sizes of one upload share.
    const QString kept = site.upload(plainJpeg())["uri"].toString().section('-', 0, 0);
    // As an upload that a kill cut off between its files and its row leaves them.
    const QString orphan(32, 'a');
    // The orphan's name has the form of a stored picture but no row in the database. The small
    // size is left out, so the start must also remove an incomplete set. The text file does not
    // have that form and has to stay.
    for (const char* size : {"-full.jpg", "-mid.jpg"})
        writeDataFile("pictures/" + orphan + size, plainJpeg());
    writeDataFile("pictures/notes.txt", "the operator's");

    site.kill();
    site.start();
    EXPECT_THAT(storedPictures(),
                testing::UnorderedElementsAre(kept + "-full.jpg", kept + "-mid.jpg", kept + "-small.jpg", "notes.txt"));
    EXPECT_EQ(site.get("/pictures/" + kept + "-full.jpg").status, 200);
}

TEST_F(SiteGallery, ManyClientsAtOnceLoseAndDoubleNothingEvenThroughAKill)
{
    constexpr int CLIENTS = 32;
    constexpr int EACH = 3;
    // One place for each of the 96 submissions. Client c writes to c x 3 up to c x 3 + 2, so no
    // two threads share an element.
    std::vector<QString> acknowledged(size_t{CLIENTS} * EACH);
    {
        std::vector<std::jthread> clients;
        clients.reserve(CLIENTS);
        for (int client = 0; client < CLIENTS; ++client)
            clients.emplace_back([&, client] {
                for (int i = 0; i < EACH; ++i)
                    acknowledged[client * EACH + i] = site.submit(plainJpeg({300, 400}))["image_url"].toString();
            });
    }
    // Comes after the last reply, so whatever a client was told is stored must survive without an
    // orderly stop.
    site.kill();
    site.start();

    std::vector<QString> listed;
    // The limit of 100 is above the 96 entries, so a single page holds them all.
    for (const QJsonValue row : rows({{"limit", "100"}}).toArray()) {
        listed.push_back(row["image-url-full"].toString());
        EXPECT_TRUE(decodeJpeg(site.get(listed.back()).body));
    }
    // Compares the links as a collection in which repeats count: a lost entry, a doubled one or a
    // submission that failed and left an empty link would each show.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(acknowledged));
    EXPECT_EQ(site.galleryCount(), CLIENTS * EACH);
}

} // namespace
} // namespace zepta
