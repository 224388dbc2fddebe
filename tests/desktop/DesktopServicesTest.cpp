/*
 * Checks the desktop's message boxes, its opening of links and its identifier against real Qt
 * widgets and a real process environment. The dialog test drives the active modal box as a user
 * would and collects the answers. The link test swaps PATH, BROWSER and Qt's URL handlers, which
 * are shared by the whole process, so it saves them first and puts them back at the end.
 */
#include "desktop/DesktopDialogs.h"
#include "desktop/DesktopLinks.h"
#include "desktop/DesktopSystem.h"
#include "support/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gmock/gmock.h>
#include <optional>

namespace zepta {
namespace {

TEST(DesktopDialogs, AnswerByCallbackAndOnlyWhileWanted)
{
    QWidget window;
    window.show();
    DesktopDialogs dialogs(window);
    std::vector<bool> answers;
    Handle dialog;
    const auto ask = [&] {
        dialog = dialogs.ask("Title", "<b>Sure?</b>", "YES", "NO WAY", [&](bool yes) {
            // Cancels the dialog from inside its own callback, while the box is still handling the
            // click. The answer must be recorded all the same.
            dialog.cancel();
            answers.push_back(yes);
        });
        // The box has to be up and modal by the time ask() returns, because it is looked up here
        // without running the event loop.
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    };

    QMessageBox* box = ask();
    ASSERT_TRUE(box);
    for (const QLabel* label : box->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
    box->buttons().first()->click();
    QTest::keyClick(ask(), Qt::Key_Escape);
    QTest::keyClick(ask(), Qt::Key_Return);
    ask()->close();
    ask();
    dialog.cancel();
    QTest::qWait(1);

    // Five boxes are shown but only four answer: the first button gives true, Escape, Return and
    // closing the box give false, and the cancelled one gives nothing.
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false, false));
    EXPECT_FALSE(window.findChild<QMessageBox*>());
}

TEST(DesktopLinks, OpenOnlyWebAddressesAndReportAMissingBrowserOrApp)
{
    // Stands in for the user's programs, so any link that gets through counts as opened.
    QTextBrowser programs;
    const std::array schemes{"https", "file", "no-such-app"};
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &programs, "setSource");
    const QByteArray path = qgetenv("PATH");
    // Keeps an unset BROWSER apart from an empty one, so that the variable can be removed again at
    // the end rather than left empty.
    const std::optional<QByteArray> browser =
        qEnvironmentVariableIsSet("BROWSER") ? std::optional(qgetenv("BROWSER")) : std::nullopt;

    // The ways in which a desktop can name a browser, and a desktop that has none.
    struct Desktop {
        const char* program;
        const char* script;
        const char* browserVariable;
        bool opensWebAddresses;
    };
    // The first script answers only when its third argument is the https scheme, as in "xdg-mime
    // query default x-scheme-handler/https". The last one succeeds but prints nothing, which has
    // to count as having no browser.
    for (const auto& [program, script, browserVariable, opensWebAddresses] : {
             Desktop{"xdg-mime", "[ \"$3\" = x-scheme-handler/https ] && echo web.desktop", "", true},
             Desktop{"x-www-browser", "exit 0", "", true},
             Desktop{"", "", "web", true},
             Desktop{"xdg-mime", "exit 0", "", false},
         }) {
        QTemporaryDir bin;
        QFile file(bin.filePath(program));
        // The row without a program leaves the folder empty. Its file name would be that of the
        // folder itself, which cannot be opened for writing.
        if (*program) {
            EXPECT_TRUE(file.open(QFile::WriteOnly));
            file.write(QByteArray("#!/bin/sh\n") + script + '\n');
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        // Only the temporary folder is searched from here on, so no browser of the real desktop
        // can be found. The scripts get by with the shell's built-in commands.
        qputenv("PATH", bin.path().toLocal8Bit());
        qputenv("BROWSER", browserVariable);

        DesktopLinks links("no-such-app://user");
        EXPECT_EQ(links.open("https://zepta.example/"), opensWebAddresses) << program << browserVariable;
        // Handlers are registered for all three schemes, so a refusal must come from the links
        // themselves: a local file, a web address without a host, and the very address that the
        // links were created with.
        for (const char* url : {"file:///etc/passwd", "https:", "no-such-app://user"})
            EXPECT_FALSE(links.open(url)) << url;
    }

    qputenv("PATH", path);
    browser ? qputenv("BROWSER", *browser) : qunsetenv("BROWSER");
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(DesktopSystem, TheIdentifierIsStableAndHidesTheMachineId)
{
    const QString machineId = QSysInfo::machineUniqueId();
    // Without an id the last check would fail for no reason, since every string contains the empty
    // string.
    if (machineId.isEmpty())
        GTEST_SKIP() << "this machine has no id";
    const QString identifier = DesktopSystem::identifierFor("app");
    EXPECT_EQ(identifier, DesktopSystem::identifierFor("app"));
    EXPECT_NE(identifier, DesktopSystem::identifierFor("another app"));
    EXPECT_FALSE(identifier.contains(machineId));
}

} // namespace
} // namespace zepta
