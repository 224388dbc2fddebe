// zepta-with-site, beside the real zepta-site and a stand-in for the app that tells what it was given and found, and
// runs until it is told to end. Every path here has a space in it, which the launcher must keep whole.
#include "desktop/SiteUse.h"
#include "support/SiteProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zepta {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Like the app, it holds the site's lock shared while it runs, and the programs that it starts do not.
const char* const STAND_IN = R"sh(#!/usr/bin/env bash
if [[ -n ${ZEPTA_SITE_LOCK:-} ]]; then
    exec 9<"$ZEPTA_SITE_LOCK"
    flock --shared --nonblock 9
fi
[[ $1 == --site-url ]] && site=$2
info=$(curl --silent --noproxy '*' --max-time 2 "$site/gallery/rest/views/webgallery_info.json") || true
sleep 600 9<&- & # a browser, which outlives the app
{
    echo "$*"
    [[ $info == '[{"count":'* ]] && echo answered || echo silent
    echo $$ $!
} >"$REPORT.part"
mv "$REPORT.part" "$REPORT"
# It gives up after a while, should the test itself end early.
until [[ -e $REPORT.end ]] || ((SECONDS > 100)); do
    sleep 0.02 9<&-
done
exit "$(<"$REPORT.end")"
)sh";

const char* const ON_START = R"sh(#!/usr/bin/env bash
echo "$1" >"$(dirname "$0")/started"
)sh";

constexpr int PATIENCE_MS = 30'000;

quint16 freePort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// Whether a ZEPTA site answers there, asked as the app's first request is.
bool isSite(const QString& url)
{
    QProcess curl;
    curl.start("curl",
               {"--silent", "--noproxy", "*", "--max-time", "2", url + "/gallery/rest/views/webgallery_info.json"});
    curl.waitForFinished();
    return curl.readAllStandardOutput().startsWith(R"([{"count":)");
}

/// Whether the site goes on answering for a while, rather than just until it has stopped.
bool staysUp(const QString& url)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500) {
        if (!isSite(url))
            return false;
        QThread::msleep(20);
    }
    return true;
}

/// Whether the site at `url` stops answering within the patience.
bool ends(const QString& url)
{
    QElapsedTimer clock;
    clock.start();
    while (isSite(url)) {
        if (clock.elapsed() > PATIENCE_MS)
            return false;
        QThread::msleep(20);
    }
    return true;
}

/// A process that has ended but waits to be reaped has ended too.
bool runs(pid_t pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

/// Empty when there is no such file.
QByteArray read(const QString& path)
{
    QFile file(path);
    return QFileInfo::exists(path) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeProgram(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

/// Whether a site that waits for its users to let go would end now.
bool isUnused(const QString& lock)
{
    const int file = open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
    const bool unused = flock(file, LOCK_EX | LOCK_NB) == 0;
    close(file);
    return unused;
}

/// The sites that run over the data folder, or one inside it.
std::vector<pid_t> sitesOver(const QString& folder)
{
    std::vector<pid_t> sites;
    for (const QString& process : QDir("/proc").entryList(QDir::Dirs)) {
        const QByteArrayList arguments = read("/proc/" + process + "/cmdline").split('\0');
        const auto isInside = [&](const QByteArray& argument) {
            return argument.startsWith(QFile::encodeName(folder));
        };
        if (runs(process.toInt()) && arguments.value(0).endsWith("zepta-site") &&
            std::any_of(arguments.begin(), arguments.end(), isInside))
            sites.push_back(process.toInt());
    }
    return sites;
}

/// A launcher with the app that it started, in a process group of their own, as in a terminal of their own.
struct Copy {
    QProcess launcher;
    QString report;

    struct App {
        QString given;
        QString found;
        pid_t pid = 0;
        pid_t browser = 0;
    };

    /// What the app was given and found, once it runs; all empty if the launcher ends first.
    App awaitApp()
    {
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(report) && launcher.state() != QProcess::NotRunning && clock.elapsed() < PATIENCE_MS)
            launcher.waitForFinished(20);
        const QStringList lines = QString(read(report)).split('\n');
        const QStringList pids = lines.value(2).split(' ');
        return {lines.value(0), lines.value(1), pids.value(0).toInt(), pids.value(1).toInt()};
    }

    void endApp(int status)
    {
        QFile end(report + ".part");
        end.open(QIODevice::WriteOnly);
        end.write(QByteArray::number(status));
        end.rename(report + ".end");
    }

    /// The launcher's exit code, or minus the signal that ended it.
    int finish()
    {
        EXPECT_TRUE(launcher.state() == QProcess::NotRunning || launcher.waitForFinished(PATIENCE_MS));
        return launcher.exitStatus() == QProcess::NormalExit ? launcher.exitCode() : -launcher.exitCode();
    }

    /// What the launcher wrote on its standard error, even while it runs.
    std::string errors() const { return read(report + ".errors").toStdString(); }

    /// Whether the launcher says that within the patience.
    bool says(const std::string& text)
    {
        QElapsedTimer clock;
        clock.start();
        while (errors().find(text) == std::string::npos) {
            if (clock.elapsed() > PATIENCE_MS)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
};

class SiteLauncher : public testing::Test {
protected:
    SiteLauncher()
    {
        // As if the app were built for a site on another port, so that the tests leave the usual one alone.
        const QDir programs = QFileInfo(SiteProcess::program()).dir();
        QFile built(programs.filePath("zepta-with-site"));
        built.open(QIODevice::ReadOnly);
        const QString launcher =
            QString(built.readAll()).replace(QRegularExpression("configured_site=\\S+"), "configured_site=" + site);
        writeProgram(folder.filePath("zepta-with-site"), launcher.toUtf8());
        QFile::link(SiteProcess::program(), folder.filePath("zepta-site"));
        writeProgram(folder.filePath("zepta"), STAND_IN);
        writeProgram(folder.filePath("on start"), ON_START);
    }

    ~SiteLauncher() override
    {
        for (const auto& copy : copies) {
            copy->endApp(0);
            copy->launcher.waitForFinished();
            if (const pid_t browser = copy->awaitApp().browser)
                kill(browser, SIGKILL);
        }
        // A site ends a moment after its last copy, and must not write into its folder while that goes.
        QElapsedTimer clock;
        clock.start();
        while (!sitesOver(data.path()).empty() && clock.elapsed() < PATIENCE_MS)
            QThread::msleep(20);
    }

    /// The launcher's standard error goes to a file, or to the pipe `errors` writes to.
    Copy& start(const QStringList& arguments, const QProcessEnvironment& extra = {}, int errors = -1)
    {
        auto& copy = *copies.emplace_back(std::make_unique<Copy>());
        copy.report = folder.filePath("report " + QString::number(copies.size()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("REPORT", copy.report);
        environment.insert("ZEPTA_ON_SITE_START", folder.filePath("on start"));
        // Where the user's copies meet, and the data of a copy that is given no folder, which are this test's alone.
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("XDG_DATA_HOME", data.filePath("home data"));
        environment.insert(extra);
        for (const QString& name : unset)
            environment.remove(name);
        copy.launcher.setProcessEnvironment(environment);
        if (errors < 0)
            copy.launcher.setStandardErrorFile(copy.report + ".errors");
        copy.launcher.setChildProcessModifier([errors] {
            if (errors >= 0)
                dup2(errors, STDERR_FILENO);
            setpgid(0, 0);
        });
        copy.launcher.setWorkingDirectory(workingDirectory);
        copy.launcher.start(folder.filePath("zepta-with-site"), arguments);
        return copy;
    }

    Copy& startWithData(const QProcessEnvironment& extra = {}) { return start({"--data-dir", dataDir}, extra); }

    QString started() const { return read(folder.filePath("started")).trimmed(); }

    QTemporaryDir folder{QDir::temp().filePath("zepta launcher-XXXXXX")};
    QTemporaryDir data{QDir::temp().filePath("zepta data-XXXXXX")};
    const QString dataDir = data.filePath("the app");
    const quint16 port = freePort();
    const QString site = "http://127.0.0.1:" + QString::number(port);
    /// The variables of the environment that the copies that start next go without.
    QStringList unset;
    /// Where the copies that start next start, for data folders given relative to it.
    QString workingDirectory = data.path();
    std::vector<std::unique_ptr<Copy>> copies;
};

TEST_F(SiteLauncher, StartsTheSiteWhereNoneAnswersAndItEndsWithTheApp)
{
    auto& copy = start({"--data-dir", dataDir, "--device", "ipad"});
    const auto app = copy.awaitApp();
    EXPECT_EQ(app.given, "--site-url " + site + " --data-dir " + dataDir + " --device ipad") << copy.errors();
    EXPECT_EQ(app.found, "answered");
    EXPECT_TRUE(QFileInfo::exists(dataDir + "/site/site.db"));
    EXPECT_EQ(started(), site);

    copy.endApp(3);
    EXPECT_EQ(copy.finish(), 3);
    EXPECT_TRUE(ends(site));
}

TEST_F(SiteLauncher, LeavesASiteThatAnswersAndANamedOneAlone)
{
    const SiteProcess other;
    QProcessEnvironment itsPort;
    itsPort.insert("ZEPTA_SITE_PORT", QString::number(QUrl(other.url()).port()));
    auto& copy = start({"--data-dir=" + dataDir}, itsPort);
    EXPECT_EQ(copy.awaitApp().given, "--site-url " + other.url() + " --data-dir=" + dataDir);
    copy.endApp(0);
    EXPECT_EQ(copy.finish(), 0);

    auto& named = start({"--site-url", "https://zepta.example"});
    const auto app = named.awaitApp();
    EXPECT_EQ(app.given, "--site-url https://zepta.example");
    EXPECT_EQ(app.found, "silent");

    EXPECT_FALSE(QFileInfo::exists(dataDir + "/site/site.db"));
    EXPECT_EQ(started(), "");
    EXPECT_TRUE(isSite(other.url()));
}

TEST_F(SiteLauncher, KeepsTheSiteUpWhileAnyCopyUsesIt)
{
    auto& first = startWithData();
    const auto firstApp = first.awaitApp(); // so that the first copy started the site
    auto& second = startWithData();
    const auto app = second.awaitApp();
    EXPECT_EQ(app.given, firstApp.given);
    EXPECT_EQ(app.found, "answered");
    EXPECT_EQ(second.errors(), "");

    first.endApp(0);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_TRUE(staysUp(site));

    second.endApp(0);
    EXPECT_EQ(second.finish(), 0);
    EXPECT_TRUE(ends(site));
}

TEST_F(SiteLauncher, KeepsTheSiteUpAlsoForACopyWithOtherData)
{
    auto& first = startWithData();
    first.awaitApp(); // so that the first copy started the site
    auto& second = start({"--data-dir", data.filePath("other data")});
    ASSERT_EQ(second.awaitApp().found, "answered");

    first.endApp(0);
    EXPECT_EQ(first.finish(), 0);
    EXPECT_TRUE(staysUp(site));

    second.endApp(0);
    EXPECT_TRUE(ends(site));
}

TEST_F(SiteLauncher, ASignalEndsThatCopyAndLeavesTheSiteToTheOther)
{
    const struct {
        int signal;
        bool fromTerminal; // to the whole process group, as Ctrl-C sends it
    } cases[] = {{SIGINT, true}, {SIGTERM, false}, {SIGHUP, false}};
    for (const auto& [signal, fromTerminal] : cases) {
        SCOPED_TRACE(strsignal(signal));
        auto& copy = startWithData();
        const auto app = copy.awaitApp(); // so that this copy started the site
        auto& other = startWithData();
        ASSERT_EQ(other.awaitApp().found, "answered");
        const auto launcher = static_cast<pid_t>(copy.launcher.processId());
        kill(fromTerminal ? -launcher : launcher, signal);
        EXPECT_EQ(copy.finish(), -signal);
        EXPECT_FALSE(runs(app.pid)) << "the app runs on";
        EXPECT_TRUE(staysUp(site));

        other.endApp(0);
        EXPECT_TRUE(ends(site));
    }
}

TEST_F(SiteLauncher, TheSiteEndsWithTheLastCopyAlsoWhenOneIsKilled)
{
    for (const bool killsTheApp : {false, true}) {
        SCOPED_TRACE(killsTheApp ? "the app is killed" : "the launcher is killed");
        auto& copy = startWithData();
        const auto app = copy.awaitApp();
        ASSERT_NE(app.pid, 0);
        if (killsTheApp) {
            kill(app.pid, SIGKILL);
            EXPECT_EQ(copy.finish(), 128 + SIGKILL);
        } else {
            kill(static_cast<pid_t>(copy.launcher.processId()), SIGKILL);
            copy.finish();
            EXPECT_TRUE(staysUp(site)) << "the app still uses it";
            copy.endApp(0);
        }
        EXPECT_TRUE(ends(site));
    }
}

TEST_F(SiteLauncher, TellsAnotherProgramOnThePortFromTheSite)
{
    QTcpServer silent; // accepts, and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, port));

    // Unless the port is asked for, the site goes elsewhere and says so, and copies that come at the same time or later
    // find it there.
    auto& first = startWithData();
    auto& second = startWithData();
    const auto apps = {first.awaitApp(), second.awaitApp(), startWithData().awaitApp()};
    const QString elsewhere = started();
    EXPECT_NE(elsewhere, site);
    for (const auto& app : apps) {
        EXPECT_EQ(app.given, "--site-url " + elsewhere + " --data-dir " + dataDir);
        EXPECT_EQ(app.found, "answered");
    }
    EXPECT_THAT(first.errors() + second.errors(), HasSubstr(elsewhere.toStdString()));

    QProcessEnvironment thatPort;
    thatPort.insert("ZEPTA_SITE_PORT", QString::number(port));
    auto& asked = start({"--data-dir", data.filePath("another")}, thatPort);
    EXPECT_EQ(asked.awaitApp().pid, 0) << "the app has no site";
    EXPECT_GT(asked.finish(), 0);
    EXPECT_THAT(asked.errors(), HasSubstr("port " + std::to_string(port)));
}

TEST_F(SiteLauncher, WaitsForItsOwnSiteHoweverSlowlyItAnswers)
{
    for (const bool portAsked : {false, true}) {
        SCOPED_TRACE(portAsked ? "with ZEPTA_SITE_PORT" : "without ZEPTA_SITE_PORT");
        QProcessEnvironment environment;
        if (portAsked)
            environment.insert("ZEPTA_SITE_PORT", QString::number(port));
        auto& first = start({"--data-dir", dataDir}, environment);
        const auto firstApp = first.awaitApp();
        const auto sites = sitesOver(dataDir + "/site");
        ASSERT_EQ(sites.size(), 1u);

        kill(sites[0], SIGSTOP); // as on a machine so loaded that it answers after seconds
        auto& second = start({"--data-dir", dataDir}, environment);
        EXPECT_TRUE(second.says("slow to answer"));
        // A copy that comes meanwhile waits for the second, and says so too.
        auto& third = start({"--data-dir", dataDir}, environment);
        EXPECT_TRUE(third.says("another copy"));
        kill(sites[0], SIGCONT);
        for (Copy* copy : {&second, &third}) {
            const auto app = copy->awaitApp();
            EXPECT_EQ(app.given, firstApp.given) << copy->errors();
            EXPECT_EQ(app.found, "answered");
        }
        EXPECT_EQ(sitesOver(dataDir + "/site"), sites) << "a second site over the same data";

        for (Copy* copy : {&first, &second, &third})
            copy->endApp(0);
        EXPECT_TRUE(ends(site));
    }
}

TEST_F(SiteLauncher, StartsASiteOnceTheOneThatHoldsTheFolderLetsGo)
{
    // As a site that ends holds its folder a moment after it has stopped answering at the address it noted.
    QDir().mkpath(dataDir + "/site");
    QFile address(dataDir + "/site/address");
    ASSERT_TRUE(address.open(QIODevice::WriteOnly));
    address.write("http://127.0.0.1:" + QByteArray::number(freePort()) + "\n");
    address.close();
    QProcess ending;
    ending.start("flock", {dataDir + "/site", "sleep", "3"});
    ASSERT_TRUE(ending.waitForStarted());
    QThread::msleep(300);

    auto& copy = startWithData();
    const auto app = copy.awaitApp();
    EXPECT_EQ(app.given, "--site-url " + site + " --data-dir " + dataDir) << copy.errors();
    EXPECT_EQ(app.found, "answered");
    EXPECT_THAT(copy.errors(), HasSubstr("slow to answer"));
    ending.waitForFinished();

    copy.endApp(0);
    EXPECT_TRUE(ends(site));
}

TEST_F(SiteLauncher, StartsTheAppAloneWhereNoSiteCanBeKept)
{
    QFile(data.filePath("a file")).open(QIODevice::WriteOnly);
    QDir().mkpath(dataDir + "/site/address"); // where the copies' lock should be
    const std::pair<QString, const char*> cases[] = {
        {data.filePath("a file/the app"), "cannot make the folder"},
        {dataDir, "cannot open"},
    };
    for (const auto& [appData, reason] : cases) {
        SCOPED_TRACE(reason);
        auto& copy = start({"--data-dir", appData});
        const auto app = copy.awaitApp();
        EXPECT_EQ(app.given, "--site-url " + site + " --data-dir " + appData);
        EXPECT_EQ(app.found, "silent");
        EXPECT_THAT(copy.errors(), HasSubstr(reason));
        EXPECT_EQ(QByteArray::fromStdString(copy.errors()).count('\n'), 1) << copy.errors();
        const QString usersLock = folder.filePath("zepta-site-users.lock");
        EXPECT_TRUE(!QFileInfo::exists(usersLock) || isUnused(usersLock)) << "the app keeps sites up";
        copy.endApp(0);
        EXPECT_EQ(copy.finish(), 0);
    }
    EXPECT_EQ(started(), "");
}

TEST_F(SiteLauncher, LeavesADataFolderThatIsNoneToTheAppToRefuse)
{
    // The app says what is wrong with these; the launcher makes nothing for them, such as a folder /site.
    const QStringList cases[] = {
        {"--data-dir", ""}, {"--data-dir="}, {"--data-dir", "/dev/null"}, {"--device", "ipad", "--data-dir"}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        auto& copy = start(arguments);
        EXPECT_EQ(copy.awaitApp().given, arguments.join(' '));
        EXPECT_EQ(copy.errors(), "");
        copy.endApp(2);
        EXPECT_EQ(copy.finish(), 2);
    }
    EXPECT_EQ(started(), "");
    EXPECT_FALSE(QFileInfo::exists(data.filePath("home data"))) << "made the usual data folder";
}

TEST_F(SiteLauncher, KeepsADataFolderOfAnyNameAFolderOfItsOwn)
{
    // Relative to where the launcher starts, and named like options of the programs that it calls.
    const QStringList cases[] = {{"--data-dir", "-x"}, {"--data-dir=--help"}, {"--data-dir", "--help"}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        auto& copy = start(arguments);
        const auto app = copy.awaitApp();
        EXPECT_EQ(app.given, "--site-url " + site + " " + arguments.join(' ')) << copy.errors();
        EXPECT_EQ(app.found, "answered");
        copy.endApp(0);
        EXPECT_EQ(copy.finish(), 0);
        EXPECT_TRUE(ends(site));
    }
    EXPECT_TRUE(QFileInfo::exists(data.filePath("-x/site/site.db")));
    EXPECT_TRUE(QFileInfo::exists(data.filePath("--help/site/site.db")));
}

TEST_F(SiteLauncher, RefusesAPortThatIsNoneBeforeItMakesAnything)
{
    // The fifth wraps round to port 1 in the shell's arithmetic; a newline is shown as the shell quotes it.
    const std::pair<std::string, std::string> cases[] = {{"abc", "'abc'"},
                                                         {"99999", "'99999'"},
                                                         {"-1", "'-1'"},
                                                         {"0", "'0'"},
                                                         {"18446744073709551617", "'18446744073709551617'"},
                                                         {"8470\n", "$'8470\\n'"}};
    for (const auto& [port, shown] : cases) {
        SCOPED_TRACE(port);
        QProcessEnvironment environment;
        environment.insert("ZEPTA_SITE_PORT", QString::fromStdString(port));
        auto& copy = startWithData(environment);
        EXPECT_EQ(copy.awaitApp().pid, 0) << "the app started";
        EXPECT_EQ(copy.finish(), 2);
        EXPECT_THAT(copy.errors(), AllOf(HasSubstr("ZEPTA_SITE_PORT"), HasSubstr(shown)));
        EXPECT_EQ(QByteArray::fromStdString(copy.errors()).count('\n'), 1) << copy.errors();
    }
    EXPECT_FALSE(QFileInfo::exists(dataDir));
}

TEST_F(SiteLauncher, NeedsAHomeOnlyWhereItIsGivenNoDataFolder)
{
    unset = {"HOME", "XDG_DATA_HOME"};
    auto& given = startWithData();
    const auto app = given.awaitApp();
    EXPECT_EQ(app.given, "--site-url " + site + " --data-dir " + dataDir) << given.errors();
    EXPECT_EQ(app.found, "answered");
    given.endApp(0);
    EXPECT_EQ(given.finish(), 0);

    // The app would keep its pictures at the root of the file system, however its other data is told.
    for (const QStringList& without : {QStringList{"HOME", "XDG_DATA_HOME"}, QStringList{"HOME"}}) {
        SCOPED_TRACE(without.join(", ").toStdString());
        unset = without;
        auto& none = start({});
        EXPECT_EQ(none.awaitApp().pid, 0) << "the app started";
        EXPECT_EQ(none.finish(), 2);
        EXPECT_THAT(none.errors(), AllOf(HasSubstr("HOME"), HasSubstr("--data-dir")));
        EXPECT_EQ(QByteArray::fromStdString(none.errors()).count('\n'), 1) << none.errors();
    }
    EXPECT_FALSE(QFileInfo::exists(data.filePath("home data")));
}

TEST_F(SiteLauncher, TellsASiteThatFailsOnItsDataFromAPortThatItCannotHave)
{
    QDir().mkpath(dataDir + "/site");
    QFile database(dataDir + "/site/site.db");
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write(QByteArray(4096, 'x'));
    database.close();
    auto& broken = startWithData();
    const auto app = broken.awaitApp();
    EXPECT_EQ(app.given, "--site-url " + site + " --data-dir " + dataDir);
    EXPECT_EQ(app.found, "silent");
    const QString log = dataDir + "/site/site.log";
    const std::string why = QString(read(log)).trimmed().section('\n', -1).section("zepta-site: ", 1).toStdString();
    ASSERT_NE(why, "");
    EXPECT_THAT(broken.errors(),
                AllOf(HasSubstr(why), HasSubstr(log.toStdString()), Not(HasSubstr("ZEPTA_SITE_PORT"))));
    EXPECT_EQ(QByteArray::fromStdString(broken.errors()).count('\n'), 1) << broken.errors();

    // Bound and not listened on, the port is taken, and yet nothing answers there.
    const int taken = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    auto& held = start({"--data-dir", data.filePath("other data")});
    EXPECT_EQ(held.awaitApp().found, "silent");
    EXPECT_THAT(held.errors(), HasSubstr("ZEPTA_SITE_PORT=N picks another port"));
    EXPECT_EQ(QByteArray::fromStdString(held.errors()).count('\n'), 1) << held.errors();
    close(taken);
}

TEST_F(SiteLauncher, TheSiteOutlivesTheTerminalOfTheCopyThatStartedIt)
{
    int terminal[2];
    ASSERT_EQ(pipe2(terminal, O_CLOEXEC | O_NONBLOCK), 0);
    auto& first = start({"--data-dir", dataDir}, {}, terminal[1]);
    close(terminal[1]);
    first.awaitApp();
    auto& second = startWithData();
    ASSERT_EQ(second.awaitApp().found, "answered");
    const QString log = dataDir + "/site/site.log";
    std::string said(4096, '\0');
    said.resize(std::max<ssize_t>(::read(terminal[0], said.data(), said.size()), 0));
    EXPECT_THAT(said, HasSubstr(log.toStdString()));

    // The terminal goes, and with it the first copy.
    close(terminal[0]);
    kill(-static_cast<pid_t>(first.launcher.processId()), SIGHUP);
    EXPECT_EQ(first.finish(), -SIGHUP);

    // The site has something to say.
    QFile products(dataDir + "/site/products.json");
    ASSERT_TRUE(products.open(QIODevice::WriteOnly));
    products.write("[{\"nid\": ");
    products.close();
    QProcess curl;
    curl.start("curl", {"--silent", "--noproxy", "*", "--max-time", "5", site + "/app/php/ProductsController.php"});
    curl.waitForFinished();
    EXPECT_TRUE(staysUp(site));
    EXPECT_THAT(read(log).toStdString(), HasSubstr("products.json"));

    second.endApp(0);
    EXPECT_TRUE(ends(site));
}

TEST_F(SiteLauncher, ACopyThatStartsJustAsTheLastEndsFindsAWorkingSite)
{
    // The site ends some tens of milliseconds after the app, so one of these comes while it ends.
    for (int pauseMs = 0; pauseMs <= 100; pauseMs += 10) {
        SCOPED_TRACE(pauseMs);
        auto& last = startWithData();
        ASSERT_EQ(last.awaitApp().found, "answered");
        last.endApp(0);
        QThread::msleep(pauseMs);
        auto& next = startWithData();
        EXPECT_EQ(next.awaitApp().found, "answered") << next.errors();
        EXPECT_TRUE(staysUp(site));
        EXPECT_EQ(sitesOver(dataDir + "/site").size(), 1u);
        next.endApp(0);
        EXPECT_EQ(next.finish(), 0);
        EXPECT_TRUE(ends(site));
    }
}

TEST(SiteUse, HoldsTheLockSharedForTheAppAloneAndNotForWhatItStarts)
{
    const QTemporaryDir folder;
    const QString lock = folder.filePath("users.lock");
    QFile(lock).open(QIODevice::WriteOnly);
    std::optional<SiteUse> app(std::in_place, lock);
    std::optional<SiteUse> other(std::in_place, lock);
    QProcess browser; // which may outlive the app
    browser.start("sleep", {"30"});
    ASSERT_TRUE(browser.waitForStarted());

    EXPECT_FALSE(isUnused(lock));
    app.reset();
    EXPECT_FALSE(isUnused(lock)) << "the other copy shares it";
    other.reset();
    EXPECT_TRUE(isUnused(lock)) << "the browser holds it";
    browser.kill();
    browser.waitForFinished();
}

} // namespace
} // namespace zepta
