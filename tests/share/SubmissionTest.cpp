/*
 * Takes a creation from the gallery's share menu through the address prompt, the upload and the
 * record on the site, and checks what is sent, shown and remembered. The upload answers first, and
 * its fid and url go into the record's form. Only a record that was sent puts the creation on the
 * submitted list, which survives a restart and removes the entry from the menu. The other tests
 * break or interrupt single steps of this path, or vary the address.
 */
#include "SharingFixture.h"

#include "platform/scene/InputField.h"
#include "services/SubmittedImagesManager.h"
#include "share/EmailInputPromptCustom.h"

namespace zepta {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

struct Submission : SharingFixture {
    void openPrompt()
    {
        openMenuInGallery();
        choose("zepta");
    }

    // Taps the default text only if nothing has the focus yet. The ASSERT leaves just this helper,
    // so a test goes on after a failure here.
    void type(const QString& text)
    {
        if (!app.stage().focus())
            app.tapText(Config::ND_CONTEST_EMAIL_DEFAULT);
        auto* field = dynamic_cast<InputField*>(app.stage().focus());
        ASSERT_TRUE(field);
        field->insert(text);
    }

    // Reads the latest record, so at least one must have been sent; value() throws if the form
    // lacks the field.
    QString sent(const QString& field)
    {
        return formField(app.http.requestsTo(Config::URL_APPLY_CONTEST).back().body, field).value();
    }

    bool isListed() { return app.main().submittedImagesManager().wasSubmitted(CREATION); }
};

TEST_F(Submission, UploadsRecordsThanksAndIsRememberedAfterARestart)
{
    // Replaces the fixture's "ok", so that the overlay shows the confirmation message instead of
    // the one for an added address.
    app.http.answer(Config::URL_APPLY_CONTEST, accepted("confirmation_send"));
    openPrompt();
    EXPECT_EQ(app.bar(), "(discard) new [plus]");
    app.saveScreenshot("prompt");
    // The blanks around the address must be gone in the form that is sent.
    type("  ada@mail.example.museum ");
    app.tapId("submit");
    // Half of the upload's one second, so the progress bar has to be up.
    app.wait(0.5s);
    EXPECT_TRUE(app.main().progress().isShown());
    app.settle();

    const HttpUpload upload = app.http.requestsTo(Config::URL_UPLOAD).at(0).upload.value();
    EXPECT_EQ(upload.fileBytes, creationBytes);
    EXPECT_THAT(upload.fields, Contains(std::pair<QString, QString>("effect_id", "space")));
    // The fid and url are the ones the upload answered with. With no name known, the text "null"
    // is sent.
    const Form expected{{"email", "ada@mail.example.museum"},
                        {"guid", app.appVO().guid()},
                        {"name", "null"},
                        {"fid", "41"},
                        {"url", "http://site.example/upload.jpg"},
                        {"lat", "0"},
                        {"long", "0"},
                        {"file_name", CREATION},
                        {"submissionType", "5"},
                        {"devicetype", app.appVO().getDeviceInfoJSON()}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(sent(field), value) << qPrintable(field);

    EXPECT_EQ(app.section(), Section::share);
    EXPECT_TRUE(app.shows(Config::ND_CONFIRMATION_MESSAGE) && app.shows(Config::TEXT_SHOP_BUTTON));
    app.saveScreenshot("after-submission");
    choose("email");
    EXPECT_TRUE(app.social.shared.at(0).text.endsWith(PAGE));

    // Starts the app again, so what follows can only come from what was stored.
    openMenuInGallery();
    EXPECT_FALSE(app.findId("zepta"));
    EXPECT_EQ(app.appVO().drupalFileNID, "7");
    EXPECT_EQ(app.appVO().fbEmail(), "ada@mail.example.museum");
}

TEST_F(Submission, EveryFailureEndsOnItsMessageAndLeavesTheFileAlone)
{
    // The change is wrapped in a function because it may only happen once the prompt is open. url
    // and body are copied, as the parameters are gone by the time it runs.
    const auto answer = [this](const QString& url, const char* body) {
        return [=, this] { app.http.answer(url, body); };
    };
    // In the order of the path: the connection, the probe, the upload, then the record. Each case
    // breaks one step and names the message it must end on.
    const std::vector<std::pair<std::function<void()>, ErrorCode>> failures{
        {[this] { app.network.reachable = false; }, ErrorCode::network_error},
        {[this] { app.http.siteAnswersProbe = false; }, ErrorCode::error_upload},
        {[this] { app.http.refuse(Config::URL_UPLOAD); }, ErrorCode::error_upload},
        {answer(Config::URL_UPLOAD, R"({"uri":""})"), ErrorCode::generic_error},
        {[this] { app.http.answer(Config::URL_UPLOAD, R"({"uri":"late"})", 91s); }, ErrorCode::upload_timeout},
        {[this] { app.http.refuse(Config::URL_APPLY_CONTEST); }, ErrorCode::db_error},
        {answer(Config::URL_APPLY_CONTEST, "<html>"), ErrorCode::db_error},
        {answer(Config::URL_APPLY_CONTEST, "{}"), ErrorCode::generic_error},
        {answer(Config::URL_APPLY_CONTEST, R"({"result":"no","errorcode":"basic_error"})"), ErrorCode::basic_error},
    };
    for (const auto& [breakSomething, code] : failures) {
        SCOPED_TRACE(qPrintable(messageOf(code)));
        // The same app runs through all cases, so the damage of the previous round has to be
        // undone before the prompt opens.
        app.network.reachable = app.http.siteAnswersProbe = true;
        serveSite();
        openPrompt();
        breakSomething();
        app.tapId("submit");
        // Longer than the timeout, so that a stalled upload has been given up by now.
        app.wait(2 * Config::UPLOAD_TIMEOUT);

        expectError(code);
        EXPECT_FALSE(isListed());
        EXPECT_EQ(app.disk.content(creationPath), creationBytes);
    }
}

TEST_F(Submission, AnUploadedCreationIsNotSentTwiceAndNoAddressMeansTheDeviceName)
{
    openPrompt();
    // An address and id that are already known make the upload unnecessary: the record carries fid
    // 40, and with the name the joined text is "40Ada".
    app.appVO().currentFileURL = "http://site.example/earlier.jpg";
    app.appVO().currentFileID = "40";
    app.appVO().fbName = "Ada";
    choose("submit");

    EXPECT_THAT(app.http.requestsTo(Config::URL_UPLOAD), IsEmpty());
    EXPECT_EQ(sent("fid") + sent("name"), "40Ada");
    // No address was typed, so the device's guid stands in for it.
    EXPECT_EQ(sent("email"), app.appVO().guid());
    EXPECT_THAT(app.texts().filter('\n' + Config::ND_URL_ADDED_MESSAGE), SizeIs(1));
    EXPECT_FALSE(overlayIsUp() || app.isLocked());
}

TEST_F(Submission, TheBackKeyGivesUpAnUploadButARecordThatWasSentStillCounts)
{
    // After 0.5s the upload is still running and going back ends it. After 1.5s the record is on
    // its way and is listed although the user has left. This round must come last, because a
    // listed creation is no longer offered in the menu.
    for (const auto& [patience, listed] : {std::pair(0.5s, false), std::pair(1.5s, true)}) {
        openPrompt();
        app.tapId("submit");
        app.wait(patience);
        app.pressBack();
        // The late answer must be booked on the creation that was sent, not on whatever file is
        // current when it arrives.
        app.appVO().currentFile = "/another_duo.jpg";
        app.wait(2 * Config::UPLOAD_TIMEOUT);
        EXPECT_EQ(app.section(), Section::home);
        EXPECT_EQ(isListed(), listed);
    }
}

TEST_F(Submission, ASwipeBesideTheMenuDoesNotChangeWhichCreationIsSubmitted)
{
    // A second, older creation gives the swipe somewhere to go.
    app.disk.put(app.disk.inDocuments(Config::APP_DEVICE_FOLDER_PATH + "2024-01-01_10-00-00_duo.jpg"), creationBytes,
                 app.scheduler.dateTime().addDays(-9));
    openMenuInGallery();
    app.stage().swipe({10, 10}, SwipeDirection::left);
    app.tapId("zepta");
    tapBesideMenu(); // The prompt has only begun to slide in.
    choose("submit");
    EXPECT_EQ(sent("file_name"), CREATION);
}

TEST_F(Submission, ABadAddressKeepsThePromptOpenAndStoresNothing)
{
    openPrompt();
    // Blanks alone count as no address: the prompt stays and shows its default text again.
    type("   ");
    app.stage().focus()->dispatch(InputField::ENTER);
    EXPECT_EQ(app.dialogs.message(), Config::ND_EMAIL_INVAID_MESSAGE);
    EXPECT_TRUE(app.shows(Config::ND_CONTEST_MAIL_TITLE) && app.shows(Config::ND_CONTEST_EMAIL_DEFAULT));
    EXPECT_EQ(app.appVO().fbEmail(), Config::CONTEST_DEFAULT_EMAIL_ADDRESS);

    // In turn: a capital, a plus sign, an ending of seven letters, no dot in the domain, a leading
    // dot and a trailing line break. The six letters of "museum" are accepted in the first test.
    for (const char* bad : {"Ada@mail.org", "a+b@mail.org", "a@mail.seventy", "a@org", ".a@mail.org", "a@mail.org\n"})
        EXPECT_FALSE(EmailInputPromptCustom::isValidAddress(bad)) << bad;
}

TEST_F(Submission, OnlyAnAddressOfTheUsersOwnIsFilledIn)
{
    for (const auto& [stored, filledIn] :
         {std::pair("device" + Config::ZEPTA_EMAIL_PREFIX, false), {"ada@mail.org", true}}) {
        // Stored before openPrompt(), which starts the app and so lets it read the address.
        app.store.items["email"] = stored;
        openPrompt();
        // The default text and a filled in address exclude each other, hence NE.
        EXPECT_NE(app.shows(Config::ND_CONTEST_EMAIL_DEFAULT), filledIn);
        choose("submit");
        EXPECT_EQ(app.appVO().fbEmail() == stored, filledIn);
        // Otherwise the second round would find the creation listed and no "zepta" entry to tap.
        app.store.items.erase("submitted");
    }
}

} // namespace
} // namespace zepta
