/*
 * Checks the upload of a saved picture: the form that is sent, the progress, and the result or
 * kind of error that comes back. `start` builds a new uploader for each upload and notes its
 * events, and the tests then advance the scheduler until the prepared reply is due. Errors too
 * have to wait for the scheduler and may not be sent from within `upload`.
 */
#include "services/FileSaveToServerManager.h"

#include "support/ModelFixture.h"

#include <QRegularExpression>

namespace zepta {
namespace {

using Event = FileSaveToServerManagerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

struct Upload : ModelFixture {
    // A second call replaces the uploader and so destroys the one before it, even if its upload is
    // still under way.
    void start(const QString& effectId = "space")
    {
        uploader = std::make_unique<FileSaveToServerManager>(device, scheduler);
        uploader->on(Event::ON_IMAGE_UPLOAD_PROGRESS, [this](double sent) { progress.push_back(sent); });
        uploader->on(Event::ON_IMAGE_UPLOAD_COMPLETE, [this](const UploadReply& reply) {
            // The uploader is destroyed within its own event, and the reply is read only
            // afterwards. Whoever sends the event must therefore keep the reply and this handler
            // alive until it returns, and must not touch the uploader after that.
            uploader.reset();
            stored = {reply.uri_full, reply.fid};
        });
        uploader->on(Event::ON_IMAGE_UPLOAD_ERROR, [this](ErrorCode code) { errors.push_back(code); });
        uploader->upload(file, effectId);
    }

    QString file = disk.put("/documents/DCIM/Zepta/x_space.jpg", "pixels");
    std::unique_ptr<FileSaveToServerManager> uploader;
    std::vector<double> progress;
    std::vector<ErrorCode> errors;
    QStringList stored;
};

TEST_F(Upload, SendsTheFileAndReportsWhereItWent)
{
    http.answer(Config::URL_UPLOAD, R"({"uri": "public://x", "uri_full": "http://s/x", "fid": 12})", 2s);
    start();
    scheduler.advance(2s);

    const HttpUpload sent = http.requests.at(0).upload.value();
    EXPECT_THAT((QStringList{sent.fileField, sent.fileName, sent.fileBytes}),
                ElementsAre("Filedata", "x_space.jpg", "pixels"));
    const QString date = formField(formEncoded(sent.fields), "date").value();
    // The time of day is fixed at noon, while the offset from GMT may be any.
    EXPECT_TRUE(date.contains(QRegularExpression(R"(^Sat Jun 15 12:00:00 GMT[+-]\d{4} 2024$)"))) << qPrintable(date);
    EXPECT_THAT(progress, ElementsAre(0.5, 1));
    EXPECT_THAT(stored, ElementsAre("http://s/x", "12"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Upload, PadsAnEffectIdBelowTen)
{
    // One zero is put before a single digit, and an empty id becomes that zero alone. Ids that are
    // names pass unchanged.
    const std::pair<const char*, const char*> cases[]{
        {"9", "09"}, {"10", "10"}, {"", "0"}, {"product_snapshot", "product_snapshot"}};
    for (const auto& [id, sent] : cases) {
        start(id);
        EXPECT_EQ(formField(formEncoded(http.requests.back().upload.value().fields), "effect_id"), sent);
    }
}

TEST_F(Upload, TellsAReplyWithoutAFileFromAFailedTransfer)
{
    // Hands over the errors of one upload and clears them, so that each case is judged by its own.
    const auto outcome = [this] {
        start();
        EXPECT_THAT(errors, IsEmpty()) << "sent before upload() returned";
        scheduler.advance(1s);
        return std::exchange(errors, {});
    };
    // The first reply has a full address and a fid, but its empty `uri` alone makes it count as a
    // reply without a file.
    for (const char* reply : {R"({"uri": "", "uri_full": "http://s/x", "fid": 12})", "[]", "<html>", ""}) {
        http.answer(Config::URL_UPLOAD, reply);
        EXPECT_THAT(outcome(), ElementsAre(ErrorCode::generic_error)) << reply;
    }
    http.refuse(Config::URL_UPLOAD);
    EXPECT_THAT(outcome(), ElementsAre(ErrorCode::error_upload));

    // The server would accept the file this time, so the error can only come from the failed read.
    http.answer(Config::URL_UPLOAD, R"({"uri": "public://x"})");
    disk.failReads();
    EXPECT_THAT(outcome(), ElementsAre(ErrorCode::error_upload));
    EXPECT_THAT(stored, IsEmpty());
}

} // namespace
} // namespace zepta
