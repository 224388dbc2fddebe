// zepta-with-site, beside the real zepta-site and a stand-in for the app that tells what it was given and found.
#include "support/SiteProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zepta {
namespace {

const char* const STAND_IN = R"(#!/usr/bin/env bash
{
    echo "$*"
    (exec 3<>"/dev/tcp/127.0.0.1/$ZEPTA_SITE_PORT") 2>/dev/null && echo answered || echo silent
} >"$REPORT"
)";

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(2000);
}

class SiteLauncher : public testing::Test {
protected:
    SiteLauncher()
    {
        const QDir programs = QFileInfo(SiteProcess::program()).dir();
        QFile::copy(programs.filePath("zepta-with-site"), folder.filePath("zepta-with-site"));
        QFile::link(SiteProcess::program(), folder.filePath("zepta-site"));
        QFile app(folder.filePath("zepta"));
        app.open(QIODevice::WriteOnly);
        app.write(STAND_IN);
        app.setPermissions(app.permissions() | QFile::ExeOwner);
    }

    /// What the app was given, and whether a site answered while it ran.
    std::pair<QString, QString> launch(quint16 port, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ZEPTA_SITE_PORT", QString::number(port));
        environment.insert("REPORT", folder.filePath("report"));
        environment.insert("ZEPTA_ON_SITE_START", "touch " + folder.filePath("started"));
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.start(folder.filePath("zepta-with-site"), arguments);
        EXPECT_TRUE(launcher.waitForFinished(60'000));
        EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
        QFile report(folder.filePath("report"));
        report.open(QIODevice::ReadOnly);
        const QStringList lines = QString(report.readAll()).split('\n');
        return {lines.value(0), lines.value(1)};
    }

    QTemporaryDir folder;
    QTemporaryDir data;
};

TEST_F(SiteLauncher, StartsTheSiteOnlyWhereNoneAnswersAndStopsItWithTheApp)
{
    const QString dataDir = data.path();
    const quint16 port = freePort();
    const auto [given, found] = launch(port, {"--data-dir", dataDir, "--device", "ipad"});
    EXPECT_EQ(given,
              "--site-url http://127.0.0.1:" + QString::number(port) + " --data-dir " + dataDir + " --device ipad");
    EXPECT_EQ(found, "answered");
    EXPECT_TRUE(QFileInfo::exists(dataDir + "/site/site.db"));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("started")));
    EXPECT_FALSE(answers(port)); // it went with the app
}

TEST_F(SiteLauncher, LeavesASiteThatAnswersAndANamedOneAlone)
{
    const SiteProcess site;
    const auto sitePort = static_cast<quint16>(QUrl(site.url()).port());
    const auto [given, found] = launch(sitePort, {"--data-dir=" + data.path()});
    EXPECT_EQ(given, "--site-url " + site.url() + " --data-dir=" + data.path());
    EXPECT_EQ(found, "answered");

    const quint16 port = freePort();
    const auto [named, none] = launch(port, {"--site-url", "https://zepta.example"});
    EXPECT_EQ(named, "--site-url https://zepta.example");
    EXPECT_EQ(none, "silent");

    EXPECT_TRUE(QDir(data.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("started")));
    EXPECT_TRUE(answers(sitePort));
}

} // namespace
} // namespace zepta
