// The set-up's scripts, copied into a folder of their own: beside stand-ins for apt and dpkg, or with a small project
// of their own to build with the real CMake and compiler.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace zepta {
namespace {

using testing::HasSubstr;
using testing::Not;

// What a finished script left behind, with its two output streams apart, as the tests expect
// failure details on the error stream.
struct Outcome {
    int status = -1;
    std::string said;
    std::string errors;
};

// Gives each test a temporary folder laid out like a project, which goes away with the fixture.
// The scripts are started without a working directory being set, so they have to find their
// project from their own location.
class SetUpScripts : public testing::Test {
protected:
    SetUpScripts()
    {
        // QFile::copy does not create folders, so both must exist before the copying starts.
        QDir(folder.path()).mkpath("scripts");
        QDir(folder.path()).mkpath("stand-ins");
        for (const char* script : {"install-packages", "build", "quietly"})
            QFile::copy(QString(ZEPTA_SOURCE_DIR "/scripts/") + script, folder.filePath("scripts/") + script);
    }

    void write(const QString& name, const QByteArray& text, bool isProgram = false)
    {
        QFile file(folder.filePath(name));
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        if (isProgram)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        // A missing file reads as empty, so a log that was never written shows up in the
        // expectation about its text.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Outcome run(const QString& script, const QStringList& arguments = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", folder.filePath("stand-ins") + ':' + environment.value("PATH"));
        process.setProcessEnvironment(environment);
        process.start(folder.filePath("scripts/" + script), arguments);
        // QProcess would wait only 30 seconds by default, which configuring and building may
        // exceed.
        EXPECT_TRUE(process.waitForFinished(120'000)) << script.toStdString();
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    QTemporaryDir folder;
};

TEST_F(SetUpScripts, InstallingAddsToThePackagesLogAndSaysUpgradesApart)
{
    write("packages.txt", "[run]\nalpha\nbeta\n\n[test]\ngamma\n");
    // Reports alpha as installed, which leaves beta and gamma to be asked for. The answer never
    // changes, so the second run asks for beta again.
    write("stand-ins/dpkg-query", "#!/bin/sh\necho 'installed alpha'\n", true);
    // Names beta, or gamma, with what it needs: a new package and an upgrade of one that is there.
    write("stand-ins/apt-get", R"sh(#!/bin/bash
wanted=${@: -1}
if [[ " $* " == *" --simulate "* ]]; then
    echo "NOTE: This is only a simulation!"
    echo "Inst $wanted (1.0 Debian:12/stable [amd64])"
    echo "Inst lib$wanted (2.1 Debian:12/stable [amd64])"
    echo "Inst libc6 [2.36-9] (2.36-9+deb12u4 Debian:12/stable [amd64])"
    echo "Conf $wanted (1.0 Debian:12/stable [amd64])"
else
    echo "apt-get $*"
fi
)sh",
          true);
    // The call with -v succeeds without asking for a password; any other command runs directly, as
    // the present user.
    write("stand-ins/sudo", "#!/bin/sh\n[ \"$1\" = -v ] || exec \"$@\"\n", true);

    const Outcome first = run("install-packages", {"run"});
    ASSERT_EQ(first.status, 0) << first.errors;
    // Beta and libbeta are new. The libc6 line names an old version in brackets before the new
    // one, which makes it the upgrade, and the Conf line is not counted.
    EXPECT_THAT(first.said, HasSubstr("new packages: 2; upgrades of installed ones: 1"));

    const Outcome second = run("install-packages", {"run", "test"});
    ASSERT_EQ(second.status, 0) << second.errors;
    const std::string log = read("build/logs/packages.log").toStdString();
    // The line break right after beta ties this line to the first run, since the second one's
    // command goes on with gamma.
    EXPECT_THAT(log, HasSubstr("--no-install-recommends beta\n")) << "the first run's lines are gone";
    EXPECT_THAT(log, HasSubstr("--no-install-recommends beta gamma\n"));
}

TEST_F(SetUpScripts, AFailedBuildShowsWhatTheLinkerAndCMakeSaid)
{
    write("CMakePresets.json", R"({
  "version": 6,
  "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build"}]
})");
    write("CMakeLists.txt",
          "cmake_minimum_required(VERSION 3.25)\nproject(small CXX)\nadd_executable(small main.cpp)\n");
    // The function is declared but defined nowhere, so compiling succeeds and only the linker
    // fails.
    write("main.cpp", "int elsewhere();\nint main() { return elsewhere(); }\n");

    const Outcome unlinked = run("build");
    EXPECT_NE(unlinked.status, 0);
    EXPECT_THAT(unlinked.errors, HasSubstr("undefined reference to `elsewhere()'"));
    EXPECT_THAT(unlinked.errors, HasSubstr("everything it printed is in build/logs/build.log"));

    // The build runs CMake again, which fails.
    write("main.cpp", "int main() { return 0; }\n");
    // The source links by now, so the failure can come only from this line. It follows three
    // others, hence the 4 in the message expected below.
    write("CMakeLists.txt", read("CMakeLists.txt") + "add_executable(other missing.cpp)\n");
    const Outcome unconfigured = run("build");
    EXPECT_NE(unconfigured.status, 0);
    EXPECT_THAT(unconfigured.errors, HasSubstr("CMake Error at CMakeLists.txt:4 (add_executable)"));
    EXPECT_THAT(unconfigured.errors, HasSubstr("missing.cpp"));

    // With the line removed, the same folder must build again, and nothing of the two failures may
    // be repeated.
    write("CMakeLists.txt", read("CMakeLists.txt").replace("add_executable(other missing.cpp)\n", ""));
    const Outcome built = run("build");
    EXPECT_EQ(built.status, 0) << built.errors;
    EXPECT_THAT(built.errors, Not(HasSubstr("failed")));
}

} // namespace
} // namespace zepta
