#include "desktop/DesktopDialogs.h"
#include "desktop/DesktopLinks.h"
#include "desktop/DesktopSystem.h"
#include "support/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSysInfo>
#include <QTest>
#include <gmock/gmock.h>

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
            dialog.cancel();
            answers.push_back(yes);
        });
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    };

    QMessageBox* box = ask();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->buttons().first()->click();
    QTest::keyClick(ask(), Qt::Key_Escape);
    QTest::keyClick(ask(), Qt::Key_Return);
    ask()->close();
    ask();
    dialog.cancel();
    QTest::qWait(1);

    EXPECT_THAT(answers, testing::ElementsAre(true, false, false, false));
    EXPECT_FALSE(window.findChild<QMessageBox*>());
}

TEST(DesktopLinks, RefuseOtherSchemesAndReportAMissingApp)
{
    DesktopLinks links("no-such-app://user");
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http:", "", "no-such-app://user"})
        EXPECT_FALSE(links.open(url)) << url;
}

TEST(DesktopSystem, TheIdentifierIsStableAndHidesTheMachineId)
{
    const QString machineId = QSysInfo::machineUniqueId();
    if (machineId.isEmpty())
        GTEST_SKIP() << "this machine has no id";
    const QString identifier = DesktopSystem::identifierFor("app");
    EXPECT_EQ(identifier, DesktopSystem::identifierFor("app"));
    EXPECT_NE(identifier, DesktopSystem::identifierFor("another app"));
    EXPECT_FALSE(identifier.contains(machineId));
}

} // namespace
} // namespace zepta
