/*
 * Runs the zepta-render executable that lies beside the test binary as a child process and judges
 * it from outside, by exit status, printed text and the files it leaves. The fixture gives each
 * test a fresh temporary folder with a coded photo as in.png, and run() replaces `printed` on
 * every call. A test that sets `diskIsFull` before a run makes large writes fail in the child
 * alone.
 */
#include "Rendering.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace zepta::test {
namespace {

using testing::MatchesRegex;

void fillDisk()
{
    // A write past the limit raises this signal, which by default ends the process. Once ignored,
    // and it stays ignored across exec, the write fails with an error that the tool can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fewBytes{.rlim_cur = 10, .rlim_max = 10};
    setrlimit(RLIMIT_FSIZE, &fewBytes);
}

struct RenderTool : testing::Test {
    RenderTool() { photo.save(folder.filePath("in.png")); }

    /// The exit status.
    int run(const QString& arguments)
    {
        QProcess tool;
        tool.setWorkingDirectory(folder.path());
        tool.setProcessChannelMode(QProcess::MergedChannels);
        if (diskIsFull)
            tool.setChildProcessModifier(fillDisk);
        tool.start(QCoreApplication::applicationDirPath() + "/zepta-render", arguments.split(' '));
        EXPECT_TRUE(tool.waitForFinished());
        printed = tool.readAll().toStdString();
        return tool.exitCode();
    }

    QImage picture(const QString& name) const { return QImage(folder.filePath(name)); }

    const QTemporaryDir folder;
    const QImage photo = codedPhoto({90, 60});
    bool diskIsFull = false;
    std::string printed;
};

TEST_F(RenderTool, RendersByEitherNameWithTheGivenColours)
{
    ASSERT_EQ(run("Wiener in.png out.png --colors 102030,A0B0C0 --time"), 0);
    EXPECT_THAT(printed, MatchesRegex("render_ms [0-9]+\n"));
    const Rendering expected("Effect_43", photo, EffectColorVO{0x102030, 0xA0B0C0});
    // The saved file may load in another pixel format, and images of different formats can compare
    // unequal.
    EXPECT_EQ(picture("out.png"), expected.image().convertToFormat(picture("out.png").format()));

    ASSERT_EQ(run("Effect_6 in.png late.jpg"), 0);
    EXPECT_EQ(picture("late.jpg").size(), photo.size());
}

TEST_F(RenderTool, FailsWithOneLineAndNoFile)
{
    for (const char* arguments : {"Nothing in.png out.png", "Duo missing.png out.png", "Duo in.png out.gif",
                                  "Duo in.png nowhere/out.png", "Duo in.png out.png --colors red", "Duo in.png"}) {
        EXPECT_EQ(run(arguments), 1) << arguments;
        EXPECT_THAT(printed, MatchesRegex("zepta-render: [^\n]+\n"));
    }
    diskIsFull = true;
    EXPECT_EQ(run("Duo in.png out.jpg"), 1);
    // Neither the refused calls nor the write that stops after at most 10 bytes may leave a file
    // beside the input.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("in.png"));
}

} // namespace
} // namespace zepta::test
