/*
 * Runs the desktop's sharing against shell scripts that stand in for its programs, a fake disk and
 * fake links, and checks which result each action reports. The fixture points PATH at a folder of
 * its own, and install() adds a script there that records its arguments and ends with a chosen
 * exit code. A test starts an action, presses a button if a sheet is shown, and calls outcome(),
 * which waits for the result and clears it for the next action. Because PATH belongs to the whole
 * process, the destructor restores it.
 */
#include "desktop/DesktopSocialSharing.h"

#include "desktop/DesktopPinterest.h"
#include "platform/media/ImageCodec.h"
#include "support/FakeDevice.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using enum SocialResult::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real sharing, with scripts in place of the desktop's programs.
struct DesktopSharing : testing::Test {
    DesktopSharing()
    {
        qputenv("PATH", programs.path().toLocal8Bit());
        picture.fill(Qt::red);
        // Later results overwrite earlier ones, so a test has to collect each with outcome()
        // before it starts the next action.
        sharing.on(SocialSharing::RESULT, [this](const SocialResult& arrived) { result = arrived; });
    }
    ~DesktopSharing() override { qputenv("PATH", realPath); }

    /// The script notes its arguments, one a line.
    void install(const QString& name, int exitCode) const
    {
        QFile script(programs.filePath(name));
        ASSERT_TRUE(script.open(QFile::WriteOnly));
        // printf repeats its format for every argument, and "$0" is the script's own path, so the
        // notes land beside it as "xdg-email.arguments". It is built into the shell, which matters
        // because PATH leads only to this folder.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nexit " + QByteArray::number(exitCode));
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList argumentsOf(const QString& name) const
    {
        QFile file(programs.filePath(name + ".arguments"));
        // An empty list means that the script has not run. Trimming takes off the last line end,
        // which would otherwise yield an extra empty argument.
        return file.open(QFile::ReadOnly) ? QString(file.readAll()).trimmed().split('\n') : QStringList();
    }

    SocialResult::Kind outcome()
    {
        // The result must still be missing here, since actions have to answer through the event
        // loop and not from inside the call.
        EXPECT_FALSE(result) << "answered before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([this] { return result.has_value(); }, 20'000));
        // Leaves the result empty for the next action. If the wait timed out, value() throws and
        // the test ends here instead of going on with a made-up kind.
        return std::exchange(result, {}).value().kind;
    }

    void press(const QString& label) const
    {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            // Hidden buttons are passed over, as they may belong to a sheet that is already
            // closed. The '&' that marks a keyboard shortcut is taken out, so labels are given as
            // the user sees them.
            if (button->isVisible() && button->text().remove('&') == label)
                return button->click();
        }
        FAIL() << "no button " << qPrintable(label);
    }

    // Initialised before the constructor's body changes PATH, so it holds the value to restore.
    QByteArray realPath = qgetenv("PATH");
    QTemporaryDir programs;
    QImage picture{40, 30, QImage::Format_RGB32};
    Scheduler scheduler;
    FakeDisk disk{scheduler};
    FakeLinks links;
    QWidget window;
    DesktopSocialSharing sharing{window, links, disk};
    std::optional<SocialResult> result;
};

TEST_F(DesktopSharing, MailGetsItsTextsUntouchedAndIsNeverReportedAsSent)
{
    EXPECT_FALSE(sharing.isMailAvailable());
    sharing.showMailComposer("Subject", "Text", picture);
    EXPECT_EQ(outcome(), mailFailed);

    // The program is found this time but ends with an error, which has to be reported like a
    // missing one.
    install("xdg-email", 3);
    sharing.showMailComposer("Subject", "Text", picture);
    EXPECT_EQ(outcome(), mailFailed);

    install("xdg-email", 0);
    EXPECT_TRUE(sharing.isMailAvailable());
    sharing.showMailComposer("Subject", "$(id); 'x' `y`", picture);
    EXPECT_EQ(outcome(), mailSaved);
    // Quotes, backticks and "$(id)" arrive as typed, which shows that no shell has interpreted the
    // text on its way to the program.
    const QStringList arguments = argumentsOf("xdg-email");
    ASSERT_THAT(arguments,
                ElementsAre("--utf8", "--subject", "Subject", "--body", "$(id); 'x' `y`", "--attach", testing::_));
    EXPECT_EQ(decodeJpeg(disk.content(arguments.last()).value()).image.size(), picture.size());

    // The mail program still works, but the picture can no longer be stored for attaching, and
    // that alone makes the mail fail.
    disk.failWrites();
    sharing.showMailComposer("Subject", "Text", picture);
    EXPECT_EQ(outcome(), mailFailed);
}

TEST_F(DesktopSharing, AttachmentsGoAfterADay)
{
    const QString folder = Attachments::folder(disk);
    const QDateTime now = QDateTime::currentDateTime();
    // The files are 24 hours and 1 minute old and 23 hours and 59 minutes old. The minute on
    // either side of the limit leaves room for the time that the test itself takes.
    const QString old = disk.put(folder + "/zepta-old.jpg", "jpeg", now.addDays(-1).addSecs(-60));
    const QString recent = disk.put(folder + "/zepta-recent.jpg", "jpeg", now.addDays(-1).addSecs(60));
    Attachments(disk).removeOld();
    EXPECT_FALSE(disk.content(old));
    EXPECT_TRUE(disk.content(recent));
}

TEST_F(DesktopSharing, FacebookAndPinterestTakeOnlyPicturesThatAreOnline)
{
    DesktopPinterest pinterest(links);
    sharing.loginToFacebook("public_profile");
    EXPECT_EQ(outcome(), facebookLoggedIn);
    sharing.sendFacebookRequest({"me"});
    EXPECT_EQ(outcome(), facebookRequestAnswered);

    // An empty address and a picture that exists only in memory are both refused, and the check
    // below shows that no page was opened for them or for the login.
    sharing.sendFacebookRequest({"me/photos", "POST", {{"name", "Look"}, {"url", ""}}});
    EXPECT_EQ(outcome(), facebookRequestFailed);
    sharing.postFacebookPhoto("Look", picture);
    EXPECT_EQ(outcome(), facebookRequestFailed);
    EXPECT_FALSE(pinterest.createPin("", "", "#a"));
    EXPECT_THAT(links.opened, IsEmpty());

    sharing.sendFacebookRequest({"me/photos", "POST", {{"name", "Look"}, {"url", "http://a/1.jpg"}}});
    EXPECT_EQ(outcome(), facebookRequestAnswered);
    sharing.showFacebookFeedDialog({.name = "#a", .link = "http://a/1?b&c"});
    EXPECT_EQ(outcome(), facebookDialogFinished);
    EXPECT_TRUE(pinterest.createPin("http://a/1.jpg", "http://a/1", "#a"));
    // One link each from the photo request, the feed dialog and the pin, in that order. The
    // assertion guards the indexing below.
    ASSERT_EQ(links.opened.size(), 3);
    EXPECT_EQ(formField(links.opened[0].section('?', 1), "u"), "http://a/1.jpg");
    // The address has a '?' and an '&' of its own. It comes back whole only if these were encoded
    // when it was put into the link.
    EXPECT_EQ(formField(links.opened[1].section('?', 1), "u"), "http://a/1?b&c");
    EXPECT_EQ(formField(links.opened[2].section('?', 1), "media"), "http://a/1.jpg");
}

TEST_F(DesktopSharing, ATweetOpensTheComposerWithThePictureOnTheClipboard)
{
    sharing.showTweetSheet(" #a & b ", picture);
    // Opening the composer does not tell whether the user went on to post, so it must not be
    // reported as a finished tweet.
    EXPECT_NE(outcome(), tweetFinished);
    // The outer spaces are dropped and the rest is encoded: '#' as %23, '&' as %26 and a space as
    // %20. A bare '&' would end the text field early.
    EXPECT_THAT(links.opened, ElementsAre("https://twitter.com/intent/tweet?text=%23a%20%26%20b"));
    EXPECT_EQ(QApplication::clipboard()->image(), picture);
}

TEST_F(DesktopSharing, TheSheetReportsOnlyAnActionThatWorked)
{
    sharing.showShareSheet("Subject", "Text", picture);
    press("Copy the text");
    EXPECT_EQ(outcome(), sheetShared);
    EXPECT_EQ(QApplication::clipboard()->text(), "Text");

    disk.failWrites();
    sharing.showShareSheet("Subject", "Text", picture);
    // This attempt fails and must leave the sheet open without a result, otherwise there would be
    // no visible "Cancel" to press next.
    press("Open in another program");
    press("Cancel");
    EXPECT_EQ(outcome(), sheetCanceled);

    disk.failWrites(false);
    install("xdg-open", 0);
    sharing.showShareSheet("Subject", "Text", picture);
    press("Open in another program");
    EXPECT_EQ(outcome(), sheetShared);
    // The program got exactly the files that are on the disk, so the failed attempt before has
    // left none behind.
    EXPECT_EQ(argumentsOf("xdg-open"), disk.paths());
}

} // namespace
} // namespace zepta
